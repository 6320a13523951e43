#include "scenes/base_scene_manager.h"

#include "core/game_action.h"
#include "engine/app.h"
#include "engine/input_actions.h"
#include "progress/game_settings.h"
#include "progress/global.h"
#include "world/window_keeper.h"

namespace gw {

void BaseSceneManager::Start() {
  // Every scene reads the keys through the bindings of the settings.
  GameSettings::Instance().ApplyKeys();
  mTimeMeter = 0;
  mEscapeKeyFlg = false;
  SubStart();
  // The start-up tick: not counted as play time.
  SubUpdateBySec();
}

void BaseSceneManager::FrameStep(float deltaTime) {
  mTimeMeter += deltaTime;
  if (mTimeMeter >= 1.0f) {
    SubUpdateBySec();
    // The remainder above a second is dropped, so a long frame gives a single tick.
    mTimeMeter = 0;
    Ctx().global().GetSystemSD().mTotalPlayTime += 1;
  }
  SubUpdate(deltaTime);
  const bool held = IsBackKeyHeld();
  if (held && !mEscapeKeyFlg) SubBackKeyAction();
  mEscapeKeyFlg = held;
}

bool BaseSceneManager::IsBackKeyHeld() const { return engine::Actions::Get(ActionNumber(GameAction::BACK)); }

void BaseSceneManager::OnApplicationQuit() {
  Ctx().global().SaveSystemSD();
  if (Ctx().app()) RememberWindowMode(Ctx().app()->GetPlatform());
}

void BaseSceneManager::OnPauseChanged(bool paused) {
  if (paused && Ctx().app()) RememberWindowMode(Ctx().app()->GetPlatform());
  if (paused) SubOnPauseAction();
  else SubOnResumeAction();
}

}  // namespace gw
