#include "ui/on_enable_effector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/object.h"
#include "progress/game_settings.h"

namespace gw {

float OnEnableEffector::NyonCurve(float p) {
  const double x = p;
  const double half = std::numbers::pi / 2;
  return static_cast<float>(std::sin(x * half) + 0.2 * std::sin(x * std::numbers::pi));
}

void OnEnableEffector::Begin() {
  mDelayTime = DELAY_TIME;
  mActionTime = ACTION_TIME;
  switch (EFFECT_TYPE) {
    case SCALE_X: SetScaleX(0); break;
    case SCALE_Y: SetScaleY(0); break;
    case SCALE_XY:
    case SCALE_XY_NYON: SetScaleXY(0, 0); break;
    default: mActionTime = 0; return;
  }
  if (!(ACTION_TIME > 0) || GameSettings::Instance().IsReducedMotion()) {
    // An effect without length would leave the element at scale 0 for good: show it at once
    // (and so with reduced motion, which has no pop-ins).
    mActionTime = 0;
    switch (EFFECT_TYPE) {
      case SCALE_X: SetScaleX(BASE_SCALE); break;
      case SCALE_Y: SetScaleY(BASE_SCALE); break;
      default: SetScaleXY(BASE_SCALE, BASE_SCALE); break;
    }
  }
}

void OnEnableEffector::Update(float deltaTime) {
  if (mActionTime <= 0) return;
  if (mDelayTime > 0) {
    mDelayTime -= deltaTime;
    return;
  }
  mActionTime = std::max(mActionTime - deltaTime, 0.0f);
  const float p = 1.0f - mActionTime / ACTION_TIME;
  switch (EFFECT_TYPE) {
    case SCALE_X: SetScaleX(BASE_SCALE * p); break;
    case SCALE_Y: SetScaleY(BASE_SCALE * p); break;
    case SCALE_XY: SetScaleXY(BASE_SCALE * p, BASE_SCALE * p); break;
    case SCALE_XY_NYON: {
      const float s = BASE_SCALE * NyonCurve(p);
      SetScaleXY(s, s);
      break;
    }
    default: mActionTime = 0; break;
  }
}

// Each scaling keeps the other in-plane component; depth becomes 0, which flat interface
// elements do not show.
void OnEnableEffector::SetScaleX(float x) {
  engine::Object& o = GetObject();
  o.SetLocalScale({x, o.GetLocalScale().y, 0});
}

void OnEnableEffector::SetScaleY(float y) {
  engine::Object& o = GetObject();
  o.SetLocalScale({o.GetLocalScale().x, y, 0});
}

void OnEnableEffector::SetScaleXY(float x, float y) { GetObject().SetLocalScale({x, y, 0}); }

}  // namespace gw
