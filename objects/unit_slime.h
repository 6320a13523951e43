#pragma once
// The player's slime: walks, jumps with a variable height, sticks to any block face it lands
// on (floor, wall, ceiling) and walks along it, wall-jumps, drops from ceilings, rides moving
// blocks as their child, is carried by belts, and takes over monsters.
#include <vector>

#include "core/direction.h"
#include "core/slime_id.h"
#include "engine/sprite.h"
#include "objects/base_obj.h"
#include "objects/slime_contacts.h"
#include "objects/slime_listener.h"
#include "objects/slime_status_data.h"

namespace engine {
class SpriteRenderer;
}

namespace gw {

class CollideChecker;
class BaseMonster;
class InputData;

class UnitSlime : public engine::ComponentOf<UnitSlime, BaseObj>, public SlimeContacts {
 public:
  static constexpr float BLOW_MOVE_FRICTION = 20.0f;
  static constexpr float WALL_JUMP_BLOW_MOVE_X = 6.0f;
  static constexpr float JUMP_STOP_MOVE_Y = 2.0f;
  static constexpr float STAND_POSE_TIME = 0.5f;
  static constexpr float WALK_POSE_TIME = 0.3f;
  static constexpr float PITYON_TIME = 0.3f;
  static constexpr float BORN_TIME = 0.3f;
  static constexpr float JUMP_SOUND_INTERVAL = 0.15f;

  SlimeWorldListener* WORLD_MANAGER = nullptr;
  SlimeRoomListener* ROOM_MANAGER = nullptr;
  engine::Object* BODY_GROUP = nullptr;
  engine::SpriteRenderer* SPRITE_PIC = nullptr;
  // Template: the halo under the picture (the same frame grown by a pixel, in the back colour),
  // which parts the slime from floors of its own colour. Follows SPRITE_PIC's frame.
  engine::SpriteRenderer* SPRITE_HALO = nullptr;
  CollideChecker* COL_CHK_TRAP = nullptr;
  CollideChecker* COL_CHK_CONVEYOR_BELT = nullptr;
  CollideChecker* COL_CHK_CENTER = nullptr;
  CollideChecker* COL_CHK_LEFT_T = nullptr;
  CollideChecker* COL_CHK_LEFT_B = nullptr;
  CollideChecker* COL_CHK_RIGHT_T = nullptr;
  CollideChecker* COL_CHK_RIGHT_B = nullptr;
  CollideChecker* COL_CHK_TOP_L = nullptr;
  CollideChecker* COL_CHK_TOP_R = nullptr;
  CollideChecker* COL_CHK_BOTTOM_L = nullptr;
  CollideChecker* COL_CHK_BOTTOM_R = nullptr;
  BaseMonster* mParasiteMonster = nullptr;
  SlimeStatusData mStatus;

  // Lets go of a monster it is inside, without an escape jump: the rooms are about to hand
  // their objects back to the pools.
  void LeaveParasite() { FinishParasite(true); }
  Direction::ID mLandDir = Direction::BOTTOM;
  bool mDeathFlg = false;
  bool mLeftFlg = false;
  bool mJumpFlg = false;
  float mJumpMoveY = 0.0f;
  float mBlowMoveX = 0.0f;
  std::vector<const engine::Sprite*> mPicSpriteArray;
  // The halo sheet of the kind (loaded once and kept by the sprite loader).
  const std::vector<const engine::Sprite*>* mHaloSpriteArray = nullptr;
  int mPicIndex = -1;
  float mStandPoseCount = 0.0f;
  float mWalkPoseCount = 0.0f;
  float mPityonCount = 0.0f;
  float mBornCount = 0.0f;
  bool mParasiteEscapeJumpFlg = false;
  float mJumpSoundCount = 0.0f;
  float mVoiceCount = 0.0f;

  void InitSlime(SlimeId::ID id);
  void ResetSlime(bool voice);
  void UpdateSlime(float deltaTime, const InputData& inputData);
  void SetParentRoom(SlimeRoomListener* room);
  bool IsLive() const { return !mDeathFlg; }
  SlimeStatusData& GetStatus() { return mStatus; }

  // Contacts reported by the sensors.
  void HitNeedle() override;
  void HitTrapFlag(TrapFlag& flag) override;
  void HitMonster(BaseMonster& mns) override;
  void HitTrap(TrapGeneral& trap) override;

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void SubSetLeftFlg(bool flg, bool init) override;
  bool SubIsLeft() const override { return mLeftFlg; }

 private:
  void ChangeLandDir(Direction::ID dir);
  void ChangePic(int index);
  void DoJump(float jumpPower);
  void DoWalk(bool left, float deltaTime);
  void PlayJumpSound();
  void StartParasite(BaseMonster& mns);
  void FinishParasite(bool init);
  // The side of the slime that rests on block B by the landing rules, or ZERO for none;
  // `keepAirborne` is set when no sensor sees B.
  Direction::ID ChooseLandSide(const class Block* b, bool& noSide, bool& keepAirborne) const;
  // False when the slime was caught inside a box that switched on around it.
  bool Landing();
  void VerticalMotion(float dt, const InputData& in);
  void ConveyorBelt(float dt);
  void SidewaysInput(float dt, const InputData& in);
  void JumpInput(float dt, const InputData& in);
  void UpdatePose(float dt);
};

}  // namespace gw
