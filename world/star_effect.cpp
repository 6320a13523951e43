/*
 * Counts down a timer that swells a sprite and then shrinks and fades it along a sine wave,
 * switching its object off at zero.
 */
#include "world/star_effect.h"

#include <cmath>

#include "engine/object.h"
#include "engine/sprite_renderer.h"

namespace gw {

void StarEffect::RemapReferences(const engine::CloneMap& map) { map.Fix(SPRITE_STAR); }

void StarEffect::PlayEffect() {
  // Starting at 0.48 of 0.6 skips the wave's first fifth, so the star begins near alpha 0.59.
  mActionCount = 0.8f * ACTION_TIME;
  if (SPRITE_STAR) SPRITE_STAR->GetObject().SetActive(true);
}

void StarEffect::Step(float deltaTime) {
  if (mActionCount <= 0) return;
  mActionCount -= deltaTime;
  if (mActionCount <= 0) {
    mActionCount = 0;
    if (SPRITE_STAR) SPRITE_STAR->GetObject().SetActive(false);
  }
  const float b = std::sin(3.14159265f * mActionCount / ACTION_TIME);
  if (!SPRITE_STAR) return;
  engine::Object& o = SPRITE_STAR->GetObject();
  engine::Vec3 s = o.GetLocalScale();
  s.x = s.y = 2 * b;
  o.SetLocalScale(s);
  SPRITE_STAR->color.a = b;
}

}  // namespace gw
