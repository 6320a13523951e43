/*
 * Shows one kind of transition at a time and poses its pieces from a ratio. ChangeType picks the
 * kind, settles whether pieces or the fade are used, and applies the first ratio. UpdateCurtain
 * then has to be called with each new ratio, as nothing here moves by itself. The curtain is fully
 * closed at THRESHOLD, and the rest of the range holds it closed.
 */
#include "world/curtain_panel.h"

#include "engine/object.h"
#include "engine/ui_image.h"
#include "progress/game_settings.h"
#include "progress/random_manager.h"

namespace gw {
namespace {
void SetScaleX(engine::Object* o, float v) {
  engine::Vec3 s = o->GetLocalScale();
  s.x = v;
  o->SetLocalScale(s);
}
void SetScaleY(engine::Object* o, float v) {
  engine::Vec3 s = o->GetLocalScale();
  s.y = v;
  o->SetLocalScale(s);
}
void SetPosXY(engine::Object* o, float x, float y) {
  engine::Vec3 p = o->GetLocalPosition();
  p.x = x;
  p.y = y;
  o->SetLocalPosition(p);
}
}  // namespace

void CurtainPanel::RemapReferences(const engine::CloneMap& map) {
  map.Fix(BLOCK_DOOR_LEFT);
  map.Fix(BLOCK_DOOR_RIGHT);
  map.Fix(STRIPE_LEFT);
  map.Fix(STRIPE_RIGHT);
  map.Fix(WALL_TOP);
  map.Fix(WALL_BOTTOM);
  map.Fix(FADE);
}

void CurtainPanel::ChangeType(TYPE type, float initRatio) {
  mType = type;
  // Settled here and kept until the next ChangeType, so a change of the setting waits until then.
  // It is true only when FADE is set, which is why UpdateCurtain uses FADE without a check.
  mFading = FADE && GameSettings::Instance().IsReducedMotion();
  auto show = [this](engine::Object* o, bool on) {
    if (o) o->SetActive(on && !mFading);
  };
  show(BLOCK_DOOR_LEFT, type == TYPE::BLOCK_DOOR);
  show(BLOCK_DOOR_RIGHT, type == TYPE::BLOCK_DOOR);
  show(STRIPE_LEFT, type == TYPE::STRIPE);
  show(STRIPE_RIGHT, type == TYPE::STRIPE);
  show(WALL_TOP, type == TYPE::WALL_TOP);
  show(WALL_BOTTOM, type == TYPE::WALL_BOTTOM);
  if (FADE) FADE->GetObject().SetActive(mFading && type != TYPE::ZERO);
  UpdateCurtain(initRatio);
}

void CurtainPanel::UpdateCurtain(float ratio) {
  // A ratio of 0.3 gives 0.5, and 0.6 or more gives 1.
  const float p = ratio > THRESHOLD ? 1.0f : ratio / THRESHOLD;
  if (mFading && mType != TYPE::ZERO) {
    FADE->color.a = p;
    if (mType == TYPE::BLOCK_DOOR && ratio > THRESHOLD) {
      // The number of draws and their range must match the BLOCK_DOOR case below; change both
      // together.
      Ctx().random().GetFloatRand(-2, 2);
      Ctx().random().GetFloatRand(-2, 2);
    }
    return;
  }
  switch (mType) {
    case TYPE::STRIPE:
      if (STRIPE_LEFT) SetScaleX(STRIPE_LEFT, p);
      if (STRIPE_RIGHT) SetScaleX(STRIPE_RIGHT, p);
      break;
    case TYPE::WALL_TOP:
      if (WALL_TOP) SetScaleY(WALL_TOP, p);
      break;
    case TYPE::WALL_BOTTOM:
      if (WALL_BOTTOM) SetScaleY(WALL_BOTTOM, p);
      break;
    case TYPE::BLOCK_DOOR:
      if (ratio > THRESHOLD) {
        // Closed doors tremble.
        const float ox = Ctx().random().GetFloatRand(-2, 2);
        const float oy = Ctx().random().GetFloatRand(-2, 2);
        // Both doors take the same offset, so they shake as one and no gap opens between them.
        if (BLOCK_DOOR_LEFT) SetPosXY(BLOCK_DOOR_LEFT, ox, oy);
        if (BLOCK_DOOR_RIGHT) SetPosXY(BLOCK_DOOR_RIGHT, ox, oy);
      } else {
        // Each door is 160 out to its side at ratio 0, 80 at 0.3 and 0 at 0.6.
        const float d = (1.0f - ratio / THRESHOLD) * CURTAIN_WIDTH;
        if (BLOCK_DOOR_LEFT) SetPosXY(BLOCK_DOOR_LEFT, -d, 0);
        if (BLOCK_DOOR_RIGHT) SetPosXY(BLOCK_DOOR_RIGHT, d, 0);
      }
      break;
    default:
      break;
  }
}

}  // namespace gw
