/*
 * Carries out what all monsters share and passes the rest to the behaviour found by MONSTER_ID.
 * SubInitMonster reads the record, resets the shared state and lets the kind finish;
 * SubUpdateMonster runs the picture timer and then the kind's step. The kinds have no state of
 * their own: they work on the fields here, through helpers such as ChangePic and ReArmCollider. An
 * id without a kind falls back to plain answers.
 */
#include "objects/monster_general.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/my_gameobject_util.h"
#include "engine/object.h"
#include "engine/sprite_renderer.h"
#include "objects/monster_registry.h"
#include "objects/monster_sprite_master.h"
#include "objects/slime_status_data.h"
#include "present/audio_manager.h"
#include "objects/code_creator.h"
#include "stage/room_code.h"

namespace gw {
namespace {

const MonsterKind* KindOf(int id) {
  const MonsterKindInfo* info = FindMonsterKind(id);
  return info ? &info->behaviour : nullptr;
}

}  // namespace

// After cloning, these pointers must lead to the copy's own parts, so a new pointer field to a
// part needs a line here too.
void MonsterGeneral::RemapReferences(const engine::CloneMap& map) {
  map.Fix(BODY_GROUP);
  map.Fix(SPRITE_PIC);
  map.Fix(SPRITE_HALO);
  map.Fix(SPRITE_RIM);
  map.Fix(SPRITE_ACCENT);
  map.Fix(COLLIDER);
}

// Halo and rim belong to the main picture only, so they take the same index and an accent change
// leaves them alone.
void MonsterGeneral::ChangePic(int index, bool accent) {
  engine::SpriteRenderer* target = accent ? SPRITE_ACCENT : SPRITE_PIC;
  if (target) target->sprite = MonsterSpriteMaster::GetSprite(MONSTER_ID, index);
  if (accent) return;
  using Layer = MonsterSpriteMaster::Layer;
  if (SPRITE_HALO) SPRITE_HALO->sprite = MonsterSpriteMaster::GetSprite(MONSTER_ID, index, Layer::HALO);
  if (SPRITE_RIM) SPRITE_RIM->sprite = MonsterSpriteMaster::GetSprite(MONSTER_ID, index, Layer::RIM);
}

void MonsterGeneral::SetAccentActive(bool active) {
  if (SPRITE_ACCENT) SPRITE_ACCENT->GetObject().SetActive(active);
}

bool MonsterGeneral::IsAccentActive() const {
  return SPRITE_ACCENT && SPRITE_ACCENT->GetObject().IsActiveInHierarchy();
}

// The slime's TRAP sensor reacts to a monster only when contact begins. Without this, a monster
// that starts to hurt while already touching the slime would go unnoticed.
void MonsterGeneral::ReArmCollider() {
  if (!COLLIDER) return;
  COLLIDER->SetActive(false);
  COLLIDER->SetActive(true);
}

void MonsterGeneral::SubSetLeftFlg(bool flg, bool init) {
  // With init the scale is written even if the flag is unchanged, since the body's present scale
  // may not match it.
  if (init || flg != mLeftFlg) MyGameobjectUtil::SetLocalScaleX(BODY_GROUP, flg ? -1.0f : 1.0f);
  mLeftFlg = flg;
}

std::string MonsterGeneral::SubCreateCode() {
  // Ranges are distances, so a sign is dropped, in the fields as well as in the record: -3 becomes
  // 3.
  MOVE_RANGE_LEFT = std::abs(MOVE_RANGE_LEFT);
  MOVE_RANGE_RIGHT = std::abs(MOVE_RANGE_RIGHT);
  MOVE_RANGE_TOP = std::abs(MOVE_RANGE_TOP);
  MOVE_RANGE_BOTTOM = std::abs(MOVE_RANGE_BOTTOM);
  MonsterRecord r;
  r.MONSTER_ID = MONSTER_ID;
  r.BASE_POS_X = BASE_POS_X;
  r.BASE_POS_Y = BASE_POS_Y;
  r.MOVE_RANGE_LEFT = MOVE_RANGE_LEFT;
  r.MOVE_RANGE_RIGHT = MOVE_RANGE_RIGHT;
  r.MOVE_RANGE_TOP = MOVE_RANGE_TOP;
  r.MOVE_RANGE_BOTTOM = MOVE_RANGE_BOTTOM;
  r.FLG1_LEFT_START = FLG1_LEFT_START;
  r.FLG2_YOYAKU = FLG2_YOYAKU;
  r.FLG3_YOYAKU = FLG3_YOYAKU;
  r.FLG4_YOYAKU = FLG4_YOYAKU;
  r.FLG5_YOYAKU = FLG5_YOYAKU;
  r.FLG6_YOYAKU = FLG6_YOYAKU;
  r.OPTION_1 = OPTION_1;
  r.OPTION_2 = OPTION_2;
  r.OPTION_3 = OPTION_3;
  return WriteMonsterRecord(r);
}

void MonsterGeneral::SubInitMonster(std::string_view initCode) {
  std::optional<MonsterRecord> record;
  // With an empty code, or one that gives no record, the present field values stay and the monster
  // is merely set back to its start.
  if (!initCode.empty()) record = ReadMonsterRecord(initCode);
  if (record) {
    if (auto* cc = GetObject().GetComponent<CodeCreator>()) cc->OUTPUT_FLG = true;
    MONSTER_ID = static_cast<MonsterId::ID>(record->MONSTER_ID);
    BASE_POS_X = record->BASE_POS_X;
    BASE_POS_Y = record->BASE_POS_Y;
    MOVE_RANGE_LEFT = record->MOVE_RANGE_LEFT;
    MOVE_RANGE_RIGHT = record->MOVE_RANGE_RIGHT;
    MOVE_RANGE_TOP = record->MOVE_RANGE_TOP;
    MOVE_RANGE_BOTTOM = record->MOVE_RANGE_BOTTOM;
    FLG1_LEFT_START = record->FLG1_LEFT_START;
    FLG2_YOYAKU = record->FLG2_YOYAKU;
    FLG3_YOYAKU = record->FLG3_YOYAKU;
    FLG4_YOYAKU = record->FLG4_YOYAKU;
    FLG5_YOYAKU = record->FLG5_YOYAKU;
    FLG6_YOYAKU = record->FLG6_YOYAKU;
    OPTION_1 = record->OPTION_1;
    OPTION_2 = record->OPTION_2;
    OPTION_3 = record->OPTION_3;
  }
  SetPosXY(static_cast<float>(BASE_POS_X), static_cast<float>(BASE_POS_Y));
  MyGameobjectUtil::SetLocalEulerZ(BODY_GROUP, 0);
  MyGameobjectUtil::SetLocalPositionXY(BODY_GROUP, 0.5f, 0);
  // Must follow the record, which supplies the starting side; init forces the mirroring to be
  // applied.
  SetLeftFlg(FLG1_LEFT_START, true);
  mTmpValue1 = 0;
  mTmpValue2 = 0;
  SetAccentActive(false);
  // The limits are absolute positions: BASE_POS_X 10 with ranges 2 left and 1 right gives 8 to 11.
  mMinX = static_cast<float>(BASE_POS_X - MOVE_RANGE_LEFT);
  mMaxX = static_cast<float>(BASE_POS_X + MOVE_RANGE_RIGHT);
  mMinY = static_cast<float>(BASE_POS_Y - MOVE_RANGE_BOTTOM);
  mMaxY = static_cast<float>(BASE_POS_Y + MOVE_RANGE_TOP);
  mPicIndex = 0;
  mPicChangeCount = 0;
  // Comes last because kinds build on the shared state and override parts of it; the drill turns
  // the body and shows its accent again.
  if (const MonsterKind* kind = KindOf(MONSTER_ID)) kind->Init(*this);
}

void MonsterGeneral::SubUpdateMonster(float deltaTime, bool parasite) {
  // A step without time clears the timer, so a kind that waits on it changes its picture at once.
  if (deltaTime <= 0) mPicChangeCount = 0;
  else if (mPicChangeCount > 0) mPicChangeCount = std::max(0.0f, mPicChangeCount - deltaTime);
  if (const MonsterKind* kind = KindOf(MONSTER_ID)) kind->Update(*this, deltaTime, parasite);
}

void MonsterGeneral::SubInputAction(const InputData& /*inputData*/) {}

bool MonsterGeneral::SubHasDamage() const {
  const MonsterKind* kind = KindOf(MONSTER_ID);
  return kind && kind->HasDamage(*this);
}

bool MonsterGeneral::SubIsAbleParasite() const {
  const MonsterKind* kind = KindOf(MONSTER_ID);
  // An id without a kind can be taken over, while SubHasDamage reports it as harmless.
  return !kind || kind->IsAbleParasite(*this);
}

void MonsterGeneral::SubFinishParasiteAction(SlimeStatusData& slimeSt) {
  // The plain jump is set first, so a kind need only change the values that differ; the other
  // order would wipe out the kind's jump.
  slimeSt.InitParasiteEscapeInfo(SubIsLeft());
  if (const MonsterKind* kind = KindOf(MONSTER_ID)) kind->FinishParasite(*this, slimeSt);
  else AudioManager::Instance().PlayOneShotSe(SoundId::SE_JUMP);
}

void MonsterKind::FinishParasite(MonsterGeneral& /*m*/, SlimeStatusData& /*slimeSt*/) const {
  AudioManager::Instance().PlayOneShotSe(SoundId::SE_JUMP);
}

}  // namespace gw
