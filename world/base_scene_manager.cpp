#include "world/base_scene_manager.h"

#include "engine/input.h"
#include "progress/global.h"

namespace gw {

void BaseSceneManager::Start() {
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
    Global::Instance().GetSystemSD().mTotalPlayTime += 1;
  }
  SubUpdate(deltaTime);
  const bool held = IsBackKeyHeld();
  if (held && !mEscapeKeyFlg) SubBackKeyAction();
  mEscapeKeyFlg = held;
}

bool BaseSceneManager::IsBackKeyHeld() const {
  using engine::Input;
  using engine::Key;
  return Input::GetKey(Key::Escape) || Input::GetKey(Key::PadB) || Input::GetKey(Key::PadBack);
}

void BaseSceneManager::OnApplicationQuit() { Global::Instance().SaveSystemSD(); }

void BaseSceneManager::OnPauseChanged(bool paused) {
  if (paused) SubOnPauseAction();
  else SubOnResumeAction();
}

}  // namespace gw
