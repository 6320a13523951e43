#pragma once
// Pop-in: whenever the element becomes active it shrinks to nothing and, after an optional
// delay, grows back to BASE_SCALE over ACTION_TIME seconds, evenly or with a springy
// overshoot (SCALE_XY_NYON).
#include "engine/component.h"

namespace gw {

class OnEnableEffector : public engine::ComponentOf<OnEnableEffector> {
 public:
  enum TYPE { ZERO = 0, SCALE_X = 1, SCALE_Y = 2, SCALE_XY = 3, SCALE_XY_NYON = 4 };

  OnEnableEffector() { SetWantsUpdate(true); }

  TYPE EFFECT_TYPE = ZERO;
  float BASE_SCALE = 1.0f;
  float DELAY_TIME = 0.0f;
  float ACTION_TIME = 4.0f;

  float GetDelayTime() const { return mDelayTime; }
  float GetActionTime() const { return mActionTime; }

  // The overshooting curve at progress p (0 to 1): 0 at the start, exactly 1 at the end.
  static float NyonCurve(float p);

 protected:
  void OnEnable() override { Begin(); }
  // The first activation may come before the layout has filled in the settings; nothing has
  // been stepped yet, so starting once more with the final settings loses nothing.
  void Start() override { Begin(); }
  void Update(float deltaTime) override;

 private:
  void Begin();
  void SetScaleX(float x);
  void SetScaleY(float y);
  void SetScaleXY(float x, float y);

  float mDelayTime = 0.0f;
  float mActionTime = 0.0f;
};

}  // namespace gw
