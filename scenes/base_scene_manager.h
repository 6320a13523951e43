#pragma once
// The common per-frame driver of the scene controllers: a once-per-second tick that also
// counts the total play time, and the back key turned into one event per press.
#include "engine/component.h"
#include "present/game_context.h"

namespace gw {

class BaseSceneManager : public engine::Component, public UsesGameContext {
 public:
  BaseSceneManager() { SetWantsUpdate(true); }

  float mTimeMeter = 0;
  bool mEscapeKeyFlg = false;

  // The frame step (also driven directly by tests).
  void FrameStep(float deltaTime);
  // The application's pause change; the base dispatches to the pause or resume hook.
  virtual void OnPauseChanged(bool paused);

 protected:
  virtual void SubAwake() {}
  virtual void SubStart() {}
  virtual void SubUpdate(float /*deltaTime*/) {}
  virtual void SubUpdateBySec() {}
  virtual void SubOnPauseAction() {}
  virtual void SubOnResumeAction() {}
  virtual void SubBackKeyAction() {}

  // Whether a key of the back action is held now (by default Escape, which the device's back
  // button comes in as, and the controller's B and Back buttons).
  virtual bool IsBackKeyHeld() const;

  void Awake() override { SubAwake(); }
  void Start() override;
  void Update(float deltaTime) override { FrameStep(deltaTime); }
  void OnApplicationPause(bool paused) override { OnPauseChanged(paused); }
  // Every way out (quit on the title, a closed window, a termination signal) saves the system
  // record as going to the background does, so the play time and deaths counted here since
  // the last save are kept.
  void OnApplicationQuit() override;
};

}  // namespace gw
