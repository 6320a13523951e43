/*
 * Keeps the state of a trap and lends it to a stateless behaviour object found through TRAP_ID.
 * InitTrap loads the record, resets the shared state and then lets the kind set itself up;
 * UpdateTrap passes each step on, and the kind calls back into ChangePic to show a frame.
 * CreateCode writes the same fields back as a record.
 */
#include "objects/trap_general.h"

#include <cmath>

#include "core/my_gameobject_util.h"
#include "engine/object.h"
#include "engine/sprite_renderer.h"
#include "objects/trap_registry.h"
#include "objects/trap_sprite_master.h"
#include "objects/code_creator.h"
#include "stage/room_code.h"

namespace gw {
namespace {

// Null for an id outside the registry, so both callers test it before use.
const TrapKind* KindOf(int id) {
  const TrapKindInfo* info = FindTrapKind(id);
  return info ? &info->behaviour : nullptr;
}

}  // namespace

void TrapGeneral::RemapReferences(const engine::CloneMap& map) {
  map.Fix(BODY_GROUP);
  map.Fix(SPRITE_PIC);
  map.Fix(SPRITE_ACCENT);
  map.Fix(COLLIDER);
}

void TrapGeneral::InitTrap(std::string_view initCode) {
  std::optional<TrapRecord> record;
  if (!initCode.empty()) record = ReadTrapRecord(initCode);
  if (record) {
    if (auto* cc = GetObject().GetComponent<CodeCreator>()) cc->OUTPUT_FLG = true;
    TRAP_ID = static_cast<TrapId::ID>(record->TRAP_ID);
    FLG1_LEFT_START = record->FLG1_LEFT_START;
    FLG2_YOYAKU = record->FLG2_YOYAKU;
    FLG3_YOYAKU = record->FLG3_YOYAKU;
    FLG4_YOYAKU = record->FLG4_YOYAKU;
    FLG5_YOYAKU = record->FLG5_YOYAKU;
    FLG6_YOYAKU = record->FLG6_YOYAKU;
    OPTION_1 = record->OPTION_1;
    OPTION_2 = record->OPTION_2;
    OPTION_3 = record->OPTION_3;
    SetPosXY(static_cast<float>(record->POS_X), static_cast<float>(record->POS_Y));
  }
  SetLeftFlg(FLG1_LEFT_START, true);
  // The timers are cleared before the kind's Init, which may set them: the star puts 1 second into
  // mTmpValue1, and a later reset would lose it.
  mTmpValue1 = 0;
  mTmpValue2 = 0;
  if (SPRITE_ACCENT) SPRITE_ACCENT->GetObject().SetActive(false);
  if (const TrapKind* kind = KindOf(TRAP_ID)) kind->Init(*this);
}

void TrapGeneral::UpdateTrap(float deltaTime) {
  if (const TrapKind* kind = KindOf(TRAP_ID)) kind->Update(*this, deltaTime);
}

void TrapGeneral::ChangePic(int index, bool accent) {
  engine::SpriteRenderer* target = accent ? SPRITE_ACCENT : SPRITE_PIC;
  // GetSprite can give null for an empty sheet, which leaves the renderer without a picture.
  if (target) target->sprite = TrapSpriteMaster::GetSprite(TRAP_ID, index);
}

void TrapGeneral::SubSetLeftFlg(bool flg, bool init) {
  // With init set the scale is written even if the flag has not changed, so the picture and
  // mLeftFlg agree from the start.
  if (init || flg != mLeftFlg) MyGameobjectUtil::SetLocalScaleX(BODY_GROUP, flg ? -1.0f : 1.0f);
  mLeftFlg = flg;
}

std::string TrapGeneral::CreateCode() {
  TrapRecord r;
  r.TRAP_ID = TRAP_ID;
  r.POS_X = static_cast<int>(std::lround(GetPosX()));
  r.POS_Y = static_cast<int>(std::lround(GetPosY()));
  r.FLG1_LEFT_START = FLG1_LEFT_START;
  r.FLG2_YOYAKU = FLG2_YOYAKU;
  r.FLG3_YOYAKU = FLG3_YOYAKU;
  r.FLG4_YOYAKU = FLG4_YOYAKU;
  r.FLG5_YOYAKU = FLG5_YOYAKU;
  r.FLG6_YOYAKU = FLG6_YOYAKU;
  r.OPTION_1 = OPTION_1;
  r.OPTION_2 = OPTION_2;
  r.OPTION_3 = OPTION_3;
  return WriteTrapRecord(r);
}

}  // namespace gw
