#pragma once
// The play itself: loads a stage into the twelve rooms, places the slime, and runs a small
// state machine every frame (start freeze, play, the curtain of respawns and warps, the goal
// run-out). It reacts to what the slime reports, keeps the respawn point and the play time,
// scrolls from room to room, zooms and shakes the camera, and hands the result to the menus.
#include <optional>
#include <vector>

#include "core/category_id.h"
#include "core/direction.h"
#include "core/slime_id.h"
#include "engine/component.h"
#include "present/game_context.h"
#include "objects/slime_listener.h"
#include "world/area_change_listener.h"
#include "world/room_controll_data.h"

namespace engine {
class Object;
}

namespace gw {

class MainCamera;
class CurtainPanel;
class Pad;
class StarEffect;
struct StageData;
class RoomManager;
class RoomControllData;
class UnitSlime;
class TrapFlag;
class TrapGeneral;
class InputData;
class WorldHooks;

class WorldManager : public engine::ComponentOf<WorldManager>, public AreaChangeListener, public SlimeWorldListener, public UsesGameContext {
 public:
  enum class STATE { ZERO = 0, INIT = 1, PRE_WARP = 2, WARP = 3, MOVE_AREA = 4, MAIN = 5, GOAL = 6 };

  static constexpr float SCROLL_TIME = 1.0f;
  static constexpr float ZOOM_TIME = 1.0f;
  static constexpr float DIM_TIME = 0.3f;
  static constexpr float RESPAWN_WAIT_TIME = 3.0f;
  static constexpr float RESPAWN_INPUT_ABLE_TIME = 2.0f;
  static constexpr float INIT_TIME = 0.5f;
  static constexpr float GOAL_TIME = 1.3f;
  static constexpr float MAX_STAGE_PLAY_TIME = 999.99f;

  WorldManager();
  ~WorldManager() override;
  WorldManager(const WorldManager& o);
  // The whole state, the room grid's included (a scene snapshot copies components so).
  WorldManager& operator=(const WorldManager&) = default;

  MainCamera* MAIN_CAMERA = nullptr;
  CurtainPanel* CURTAIN_PANEL = nullptr;
  Pad* PAD = nullptr;
  engine::Object* PARTICLE = nullptr;
  StarEffect* STAR_EFFECT = nullptr;
  const StageData* STAGE_DATA = nullptr;
  RoomManager* BASE_ROOM = nullptr;
  UnitSlime* UNIT_SLIME = nullptr;
  // The menus, the pause and message panels and the advertising layer, as the world sees them.
  WorldHooks* HOOKS = nullptr;

  STATE mState = STATE::ZERO;
  float mStateWaitTime = 0;
  std::vector<RoomManager*> mListRoom;
  std::optional<RoomControllData> mRoomControllData;
  float mScrollCount = 0;
  Direction::ID mScrollDir = Direction::ZERO;
  float mZoomCount = 0;
  float mShakeCount = 0;
  float mShakeTime = 0;
  Direction::ID mShakeDir = Direction::ZERO;
  float mShakeSize = 1;
  CategoryId::ID mCategoryId = CategoryId::ZERO;
  int mStageNo = 1;
  int mRespawnAreaX = 0, mRespawnAreaY = 0, mRespawnPosX = -1, mRespawnPosY = -1;
  int mWarpAreaX = 0, mWarpAreaY = 0, mWarpPosX = -1, mWarpPosY = -1;
  float mStagePlayTime = 0;
  float mRespawnWaitCount = 0;
  // Where the parent of the rooms rests when no scroll runs.
  float mWorldRestX = 0, mWorldRestY = 0;

  // Makes the twelve rooms (the base room and eleven copies); the scene calls it once after
  // wiring the fields, the engine's creation hook calls it otherwise.
  void CreateRooms();

  void InitWorld(CategoryId::ID category, int stageNo);
  void EndTransients();
  void InitUnitSlime(SlimeId::ID id);
  void UpdateWorld(float deltaTime, InputData& inputData);
  void DoRespawn();
  void DoContinue();
  void DoGiveup();
  void DoAdGoal();
  void DeathProcess() override;
  void CatchFlag(TrapFlag& flag) override;
  void CatchTrap(TrapGeneral& trapStar) override;
  void ChangeArea(RoomManager& room) override;
  void DoZoomToSlime() override;
  void DoShake(float shakeTime, Direction::ID shakeDir, float shakeSize) override;
  void DoWarp(int areaX, int areaY, int posX, int posY);
  void CreateRoomCode();
  void ReloadRoom();
  void ResetWorld();

  RoomControllData& GetRoomControllData() { return *mRoomControllData; }
  engine::Object* GetWorldObject() const;

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Awake() override;

 private:
  void ChangeState(STATE state);
  void LoadStage(CategoryId::ID category, int stageNo);
  void DoSpawn(bool warp);
  void StateStep(float deltaTime, InputData& inputData);
  void PlayStep(float deltaTime, InputData& inputData);
  void GoalStep(float deltaTime, InputData& inputData);
  void ShakeStep(float deltaTime);
  void PlaceWorldForScroll();
  bool IsOpenMenu() const;
};

}  // namespace gw
