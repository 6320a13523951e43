/*
 * Turns a flag record into a placed flag and back, and slides its cloth between two ends. FLAG_ON
 * picks the end and mFlagMoveCount, from 0 to FLAG_MOVE_TIME, is the progress towards it.
 * InitFlagState jumps straight to the end, while UpdateTrapFlag has to be called with each frame's
 * time to get there.
 */
#include "objects/trap_flag.h"

#include <algorithm>
#include <cmath>

#include "core/my_gameobject_util.h"
#include "engine/object.h"
#include "engine/sprite_renderer.h"
#include "objects/code_creator.h"
#include "stage/room_code.h"

namespace gw {

void TrapFlag::RemapReferences(const engine::CloneMap& map) {
  map.Fix(SPRITE_FLAG);
  map.Fix(SPRITE_POLE);
}

void TrapFlag::InitTrapFlag(std::string_view initCode) {
  std::optional<TrapFlagRecord> record;
  // Without a readable record the fields and position stay as placed, FLAG_ON included.
  if (!initCode.empty()) record = ReadTrapFlagRecord(initCode);
  if (record) {
    if (auto* cc = GetObject().GetComponent<CodeCreator>()) cc->OUTPUT_FLG = true;
    FLAG_ON = false;
    FLG1_GOAL = record->FLG1_GOAL;
    FLG2_YOYAKU = record->FLG2_YOYAKU;
    FLG3_YOYAKU = record->FLG3_YOYAKU;
    FLG4_YOYAKU = record->FLG4_YOYAKU;
    FLG5_YOYAKU = record->FLG5_YOYAKU;
    FLG6_YOYAKU = record->FLG6_YOYAKU;
    SetPosXY(static_cast<float>(record->POS_X), static_cast<float>(record->POS_Y));
  }
  // Chosen after the record is read, because the record may change FLG1_GOAL.
  if (SPRITE_FLAG) SPRITE_FLAG->sprite = FLG1_GOAL ? PIC_GOAL_FLAG : PIC_CHECK_FLAG;
  if (SPRITE_POLE) SPRITE_POLE->sprite = FLG1_GOAL ? PIC_GOAL_POLE : PIC_CHECK_POLE;
  InitFlagState(FLAG_ON);
}

void TrapFlag::InitFlagState(bool onFlg) {
  FLAG_ON = onFlg;
  mFlagMoveCount = FLAG_ON ? FLAG_MOVE_TIME : 0.0f;
  UpdateFlagHeight();
}

void TrapFlag::UpdateTrapFlag(float deltaTime) {
  if (FLAG_ON && mFlagMoveCount < FLAG_MOVE_TIME) {
    // The cap stops an overshoot: 0.49 + 0.02 gives 0.5, so the cloth ends exactly 1 unit up.
    mFlagMoveCount = std::min(mFlagMoveCount + deltaTime, FLAG_MOVE_TIME);
    UpdateFlagHeight();
  } else if (!FLAG_ON && mFlagMoveCount > 0) {
    mFlagMoveCount -= deltaTime;
    if (mFlagMoveCount <= 0) mFlagMoveCount = 0;
    UpdateFlagHeight();
  }
}

void TrapFlag::UpdateFlagHeight() {
  if (SPRITE_FLAG) MyGameobjectUtil::SetLocalPositionY(&SPRITE_FLAG->GetObject(), mFlagMoveCount * 2);
}

std::string TrapFlag::CreateCode() {
  TrapFlagRecord r;
  r.FLG1_GOAL = FLG1_GOAL;
  r.FLG2_YOYAKU = FLG2_YOYAKU;
  r.FLG3_YOYAKU = FLG3_YOYAKU;
  r.FLG4_YOYAKU = FLG4_YOYAKU;
  r.FLG5_YOYAKU = FLG5_YOYAKU;
  r.FLG6_YOYAKU = FLG6_YOYAKU;
  // Rounds to the nearest whole number, where a plain cast would turn 2.9 into 2.
  r.POS_X = static_cast<int>(std::lround(GetPosX()));
  r.POS_Y = static_cast<int>(std::lround(GetPosY()));
  return WriteTrapFlagRecord(r);
}

}  // namespace gw
