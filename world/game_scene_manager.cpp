#include "world/game_scene_manager.h"

#include "engine/app.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "progress/back_camera.h"
#include "present/audio_manager.h"
#include "progress/color_set_master.h"
#include "progress/global.h"

namespace gw {

using engine::Input;
using engine::Key;

void GameSceneManager::RemapReferences(const engine::CloneMap& map) {
  map.Fix(BACK_CAMERA);
  map.Fix(MAIN_CAMERA);
}

void GameSceneManager::SubStart() {
  if (BACK_CAMERA && UI_MATERIAL_BACK) BACK_CAMERA->SetBackCameraColor(UI_MATERIAL_BACK->color);
  // The music of the saved colour set; the player's own set plays the music it was given.
  const SystemSaveData& sd = Global::Instance().GetSystemSD();
  const ColorSetId::ID set = sd.GetColorSet() == ColorSetId::ORIGINAL ? sd.GetMyBgmColorSet() : sd.GetColorSet();
  AudioManager::Instance().PlayBgm(ColorSetMaster::GetColorSetData(set).mBgm, true);
}

bool GameSceneManager::IsInputBlocked() const {
  // Boards and messages join here as the menus land; until then the play is always visible.
  return false;
}

void GameSceneManager::SubUpdate(float deltaTime) {
  // A long frame (a hitch, a debugger stop) is skipped whole rather than simulated.
  if (deltaTime > MAX_FRAME_TIME) return;
  if (IsInputBlocked()) {
    mInputData.InitInputData();
  } else {
    UpdateTouchInput();
  }
}

void GameSceneManager::UpdateTouchInput() {
  bool left = false, right = false, jump = false;
  if (MAIN_CAMERA && engine::App::HasCurrent()) {
    const engine::Vec2 screen = engine::App::Current().ScreenSize();
    for (const engine::Touch& t : Input::Touches()) {
      const float x = MAIN_CAMERA->ScreenToWorld(t.position, screen).x;
      switch (ZoneOfWorldX(x)) {
        case 0: left = true; break;
        case 1: right = true; break;
        default: jump = true; break;
      }
    }
  }
  // On the desktop the keys and a controller count as well: Z or Left for left, X or Right
  // for right, M or Up for jump.
  left = left || Input::GetKey(Key::Z) || Input::GetKey(Key::Left) || Input::GetKey(Key::PadLeft);
  right = right || Input::GetKey(Key::X) || Input::GetKey(Key::Right) || Input::GetKey(Key::PadRight);
  jump = jump || Input::GetKey(Key::M) || Input::GetKey(Key::Up) || Input::GetKey(Key::PadA);
  mInputData.UpdateInput(left, right, jump);
  if (Global::Instance().IsDebug()) InputEdit();
}

void GameSceneManager::UpdateKeyboardInput() {
  mInputData.UpdateInput(Input::GetKey(Key::Z) || Input::GetKey(Key::Left),
                         Input::GetKey(Key::X) || Input::GetKey(Key::Right),
                         Input::GetKey(Key::M) || Input::GetKey(Key::Up));
  if (Global::Instance().IsDebug()) InputEdit();
}

void GameSceneManager::InputEdit() {
  // The room editing keys act on the world once it exists.
}

void GameSceneManager::SubOnPauseAction() { Global::Instance().SaveSystemSD(); }

void GameSceneManager::SubBackKeyAction() {
  // Without any board open beyond the title, the back key leaves the game.
  if (engine::App::HasCurrent()) engine::App::Current().Quit();
}

}  // namespace gw
