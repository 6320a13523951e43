/*
 * Turns a needle record into a placed, sized needle and back again. InitNeedle gives one size to
 * both pictures and the collider, so what is seen and what hurts agree. CreateCode reads only the
 * position and the main picture, since the accent's sprite and size follow from them.
 */
#include "objects/needle.h"

#include <cmath>

#include "engine/object.h"
#include "engine/sprite_renderer.h"
#include "objects/needle_sprite_master.h"
#include "objects/code_creator.h"
#include "stage/room_code.h"

namespace gw {
namespace {
// Rounds to the nearest whole number, where a plain cast would turn 2.9999 into 2.
int Round(float v) { return static_cast<int>(std::lround(v)); }
}  // namespace

void Needle::SubAwake() {
  // An already assigned renderer is kept, so repeated calls are harmless.
  if (!mMainSpriteRenderer) mMainSpriteRenderer = GetObject().GetComponent<engine::SpriteRenderer>();
}

void Needle::RemapReferences(const engine::CloneMap& map) {
  map.Fix(ACCENT_SPRITE_RENDERER);
  map.Fix(OBJ_COLLIDER);
  map.Fix(mMainSpriteRenderer);
}

void Needle::InitNeedle(std::string_view initCode) {
  // Fetches the renderer now, in case the needle has not been awakened yet.
  SubAwake();
  std::optional<NeedleRecord> record;
  if (!initCode.empty()) record = ReadNeedleRecord(initCode);
  engine::Vec2 size{1, 1};
  if (record) {
    if (auto* cc = GetObject().GetComponent<CodeCreator>()) cc->OUTPUT_FLG = true;
    SetPosXY(static_cast<float>(record->POS_X), static_cast<float>(record->POS_Y));
    size = {static_cast<float>(record->WIDTH), static_cast<float>(record->HEIGHT)};
    if (mMainSpriteRenderer) {
      mMainSpriteRenderer->sprite = NeedleSpriteMaster::GetSprite(record->SPRITE_INDEX);
      mMainSpriteRenderer->drawSize = size;
    }
    if (ACCENT_SPRITE_RENDERER) {
      ACCENT_SPRITE_RENDERER->sprite =
          NeedleSpriteMaster::GetSprite(record->SPRITE_INDEX + NeedleSpriteMaster::ACCENT_OFFSET);
      ACCENT_SPRITE_RENDERER->drawSize = size;
    }
  } else {
    // Placed by hand: the accent follows the main picture's size.
    if (mMainSpriteRenderer) size = mMainSpriteRenderer->drawSize;
    if (ACCENT_SPRITE_RENDERER) ACCENT_SPRITE_RENDERER->drawSize = size;
  }
  if (OBJ_COLLIDER) {
    // The box is a unit square, so its scale equals the size: a 3 x 1 needle gets scale (3, 1).
    // The depth scale is kept.
    engine::Vec3 scale = OBJ_COLLIDER->GetLocalScale();
    scale.x = size.x;
    scale.y = size.y;
    OBJ_COLLIDER->SetLocalScale(scale);
  }
}

std::string Needle::CreateCode() {
  NeedleRecord r;
  r.SPRITE_INDEX = NeedleSpriteMaster::GetIndex(mMainSpriteRenderer ? mMainSpriteRenderer->sprite : nullptr);
  r.POS_X = Round(GetPosX());
  r.POS_Y = Round(GetPosY());
  const engine::Vec2 size = mMainSpriteRenderer ? mMainSpriteRenderer->drawSize : engine::Vec2{1, 1};
  r.WIDTH = Round(size.x);
  r.HEIGHT = Round(size.y);
  return WriteNeedleRecord(r);
}

}  // namespace gw
