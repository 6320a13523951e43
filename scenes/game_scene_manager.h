#pragma once
// The controller of the game scene: turns touches, keys and the controller into the input
// record every frame (nothing while a board or a message covers the play) and hands the frame
// to the pad, the menus and the world; answers the back key; lets the keys move a focus
// through the menus while they are shown; saves the settings when the application goes to the
// background.
#include "core/category_id.h"
#include "engine/material.h"
#include "scenes/base_scene_manager.h"
#include "core/input_data.h"

namespace engine {
class Camera;
}

namespace gw {

class BackCamera;
class WorldManager;
class Pad;
class StandaloneHooks;
class MenuPanel;
class PopupPanel;
class PausePanel;
class MessagePanel;
class MenuFocus;
class RunRecorder;
class RunPlayback;

class GameSceneManager : public engine::ComponentOf<GameSceneManager, BaseSceneManager> {
 public:
  static constexpr float MAX_FRAME_TIME = 0.0625f;
  static constexpr float ZONE_BORDER = 2.3f;

  engine::Material* OBJ_MATERIAL_BACK = nullptr;
  engine::Material* OBJ_MATERIAL_FRONT = nullptr;
  engine::Material* OBJ_MATERIAL_ACCENT = nullptr;
  engine::Material* UI_MATERIAL_BACK = nullptr;
  engine::Material* UI_MATERIAL_FRONT = nullptr;
  engine::Material* UI_MATERIAL_ACCENT = nullptr;
  engine::Material* COLLIDER_MATERIAL_R = nullptr;
  engine::Material* COLLIDER_MATERIAL_G = nullptr;
  engine::Material* COLLIDER_MATERIAL_B = nullptr;
  BackCamera* BACK_CAMERA = nullptr;
  // The camera through which touches become world positions.
  engine::Camera* MAIN_CAMERA = nullptr;
  MenuPanel* MENU_PANEL = nullptr;
  PopupPanel* POPUP_PANEL = nullptr;
  PausePanel* PAUSE_PANEL = nullptr;
  MessagePanel* MSG_PANEL = nullptr;
  WorldManager* WORLD_MANAGER = nullptr;
  Pad* PAD = nullptr;
  // Keyboard and controller use of the menus.
  MenuFocus* MENU_FOCUS = nullptr;
  // Takes the keys of every frame of a play (world/run_recorder.h).
  RunRecorder* RUN_RECORDER = nullptr;
  // A demo or a pasted run being watched: its keys go to the world in place of the player's
  // until the player touches the screen or presses a key, which starts the stage afresh for
  // the player (world/run_playback.h).
  RunPlayback* RUN_PLAYBACK = nullptr;
  // A scene without menus (tools) plays on from stage to stage with these instead.
  StandaloneHooks* STANDALONE_HOOKS = nullptr;

  // The stage the scene starts with: the title stage behind the title board, unless a
  // command line asks for another, which is then played at once without the menus.
  static void SetStartStage(CategoryId::ID category, int stageNo);
  static CategoryId::ID GetStartCategory();
  static int GetStartStageNo();

  InputData mInputData;

  // The zone a world x falls in: 0 left, 1 right, 2 jump.
  static int ZoneOfWorldX(float x) { return x < -ZONE_BORDER ? 0 : x <= ZONE_BORDER ? 1 : 2; }

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void SubStart() override;
  void SubUpdate(float deltaTime) override;
  void SubOnPauseAction() override;
  void SubBackKeyAction() override;

 private:
  // Whether a board or a message covers the play, so that no input reaches the world.
  bool IsInputBlocked() const;
  void UpdateTouchInput();
  void UpdateKeyboardInput();
  // The watched run's keys for this frame, or the player's when they take over.
  void UpdateWatchedInput();
  static bool PlayerPressedSomething();
  void InputEdit();
};

}  // namespace gw
