#include "world/game_scene_manager.h"

#include "engine/app.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "progress/back_camera.h"
#include "world/pad.h"
#include "world/standalone_hooks.h"
#include "world/world_manager.h"
#include "present/audio_manager.h"
#include "progress/color_set_master.h"
#include "progress/global.h"

namespace gw {

using engine::Input;
using engine::Key;

namespace {
CategoryId::ID gStartCategory = CategoryId::ZERO;
int gStartStage = 1;
}  // namespace

void GameSceneManager::SetStartStage(CategoryId::ID category, int stageNo) {
  gStartCategory = category;
  gStartStage = stageNo;
}

void GameSceneManager::RemapReferences(const engine::CloneMap& map) {
  map.Fix(BACK_CAMERA);
  map.Fix(MAIN_CAMERA);
  map.Fix(WORLD_MANAGER);
  map.Fix(PAD);
}

void GameSceneManager::SubStart() {
  const SystemSaveData& saved = Global::Instance().GetSystemSD();
  if (WORLD_MANAGER) {
    WORLD_MANAGER->InitWorld(gStartCategory, gStartStage);
    WORLD_MANAGER->InitUnitSlime(saved.GetSlimeId());
  }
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
  if (PAD) PAD->UpdatePad(mInputData);
  if (STANDALONE_HOOKS) STANDALONE_HOOKS->Poll();
  if (WORLD_MANAGER) WORLD_MANAGER->UpdateWorld(deltaTime, mInputData);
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
  if (!WORLD_MANAGER) return;
  if (Input::GetKeyDown(Key::Space)) WORLD_MANAGER->DoRespawn();
  if (Input::GetKeyDown(Key::Return)) {
    WORLD_MANAGER->CreateRoomCode();
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_BTN_KATI);
  }
  if (Input::GetKeyDown(Key::I)) WORLD_MANAGER->ResetWorld();
  if (Input::GetKeyDown(Key::R)) WORLD_MANAGER->ReloadRoom();
}

void GameSceneManager::SubOnPauseAction() { Global::Instance().SaveSystemSD(); }

void GameSceneManager::SubBackKeyAction() {
  // Without any board open beyond the title, the back key leaves the game.
  if (engine::App::HasCurrent()) engine::App::Current().Quit();
}

}  // namespace gw
