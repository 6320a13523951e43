#include "objects/monster_general.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/my_gameobject_util.h"
#include "engine/object.h"
#include "engine/sprite_renderer.h"
#include "objects/monster_sprite_master.h"
#include "objects/slime_status_data.h"
#include "present/audio_manager.h"
#include "objects/code_creator.h"
#include "stage/room_code.h"

namespace gw {
namespace {

// The missile's phases; the band (below 1, 2, 3, 4, 5) decides what it does.
constexpr float MISSLE_PHASE_RELOAD = 0.0f;
constexpr float MISSLE_PHASE_FIRST_WAIT = 0.5f;
constexpr float MISSLE_PHASE_WAIT = 1.5f;
constexpr float MISSLE_PHASE_BORN = 2.5f;
constexpr float MISSLE_PHASE_FLY = 3.5f;
constexpr float MISSLE_PHASE_BOM_END = 4.3f;      // exploded at the end of its range
constexpr float MISSLE_PHASE_BOM_RELEASE = 4.8f;  // exploded when the slime left it
constexpr float MISSLE_PHASE_REARM_LIMIT = 4.5f;

void PlaySe(SoundId::ID id) { AudioManager::Instance().PlayOneShotSe(id); }

}  // namespace

void MonsterGeneral::RemapReferences(const engine::CloneMap& map) {
  map.Fix(BODY_GROUP);
  map.Fix(SPRITE_PIC);
  map.Fix(SPRITE_HALO);
  map.Fix(SPRITE_RIM);
  map.Fix(SPRITE_ACCENT);
  map.Fix(COLLIDER);
}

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

void MonsterGeneral::ReArmCollider() {
  if (!COLLIDER) return;
  COLLIDER->SetActive(false);
  COLLIDER->SetActive(true);
}

void MonsterGeneral::SubSetLeftFlg(bool flg, bool init) {
  if (init || flg != mLeftFlg) MyGameobjectUtil::SetLocalScaleX(BODY_GROUP, flg ? -1.0f : 1.0f);
  mLeftFlg = flg;
}

std::string MonsterGeneral::SubCreateCode() {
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
  SetLeftFlg(FLG1_LEFT_START, true);
  mTmpValue1 = 0;
  mTmpValue2 = 0;
  SetAccentActive(false);
  mMinX = static_cast<float>(BASE_POS_X - MOVE_RANGE_LEFT);
  mMaxX = static_cast<float>(BASE_POS_X + MOVE_RANGE_RIGHT);
  mMinY = static_cast<float>(BASE_POS_Y - MOVE_RANGE_BOTTOM);
  mMaxY = static_cast<float>(BASE_POS_Y + MOVE_RANGE_TOP);
  mPicIndex = 0;
  mPicChangeCount = 0;
  switch (MONSTER_ID) {
    case MonsterId::BAT:
    case MonsterId::CANNON:
      ChangePic(0, false);
      break;
    case MonsterId::DRILL: {
      ChangePic(0, false);
      SetAccentActive(true);
      ChangePic(0, true);
      // The range that is set tells the side the drill is mounted on.
      float deg = 0, bodyX = 0.5f, bodyY = 0;
      if (MOVE_RANGE_BOTTOM != 0) {
        deg = 0, bodyX = 0.5f, bodyY = 0;
      } else if (MOVE_RANGE_TOP != 0) {
        deg = 180, bodyX = 0.5f, bodyY = 1;
      } else if (MOVE_RANGE_LEFT != 0) {
        deg = -90, bodyX = 0, bodyY = 0.5f;
      } else if (MOVE_RANGE_RIGHT != 0) {
        deg = 90, bodyX = 1, bodyY = 0.5f;
      }
      MyGameobjectUtil::SetLocalEulerZ(BODY_GROUP, deg);
      MyGameobjectUtil::SetLocalPositionXY(BODY_GROUP, bodyX, bodyY);
      mTmpValue2 = OPTION_1 * 0.1f;
      mTmpValue1 = mTmpValue2 * OPTION_2 * 0.01f;
      break;
    }
    case MonsterId::WISP:
      ChangePic(0, false);
      SetAccentActive(false);
      mTmpValue2 = OPTION_1 * 0.1f;
      mTmpValue1 = mTmpValue2 * OPTION_2 * 0.01f;
      break;
    case MonsterId::MISSILE:
      ChangePic(0, false);
      SetAccentActive(false);
      mTmpValue1 = MISSLE_PHASE_FIRST_WAIT;
      mTmpValue2 = OPTION_1 * 0.1f;
      break;
    default:
      break;
  }
}

void MonsterGeneral::SubUpdateMonster(float deltaTime, bool parasite) {
  if (deltaTime <= 0) mPicChangeCount = 0;
  else if (mPicChangeCount > 0) mPicChangeCount = std::max(0.0f, mPicChangeCount - deltaTime);
  switch (MONSTER_ID) {
    case MonsterId::BAT: UpdateBat(deltaTime, parasite); break;
    case MonsterId::CANNON: UpdateCannon(deltaTime, parasite); break;
    case MonsterId::DRILL: UpdateDrill(deltaTime); break;
    case MonsterId::WISP: UpdateWisp(deltaTime, parasite); break;
    case MonsterId::MISSILE: UpdateMissle(deltaTime, parasite); break;
    default: break;
  }
}

void MonsterGeneral::SubInputAction(const InputData& /*inputData*/) {}

// --- bat: roams left and right, rises when free and sinks with the slime inside ---

void MonsterGeneral::UpdateBat(float deltaTime, bool parasite) {
  float speed = parasite ? 1.5f : 2.0f;
  if (parasite && mParasiteInputDir != Direction::ZERO) {
    const Direction::ID facing = mLeftFlg ? Direction::LEFT : Direction::RIGHT;
    speed *= mParasiteInputDir == facing ? 1.5f : 0.5f;
  }
  if (mLeftFlg) {
    AddPosX(-speed * deltaTime);
    if (GetPosX() <= mMinX) {
      SetPosX(mMinX);
      SetLeftFlg(false, false);
    }
  } else {
    AddPosX(speed * deltaTime);
    if (GetPosX() >= mMaxX) {
      SetPosX(mMaxX);
      SetLeftFlg(true, false);
    }
  }
  AddPosY((parasite ? -0.5f : 0.5f) * deltaTime);
  if (GetPosY() > mMaxY) SetPosY(mMaxY);
  else if (GetPosY() < mMinY) SetPosY(mMinY);
  if (mPicChangeCount <= 0) {
    mPicChangeCount = parasite ? 0.125f : 0.1f;
    mPicIndex = mPicIndex >= 3 || mPicIndex < 0 ? 0 : mPicIndex + 1;
    ChangePic(parasite ? mPicIndex + 5 : mPicIndex, false);
  }
}

// --- cannon: patrols with a pause at each end; steered while the slime is inside ---

void MonsterGeneral::UpdateCannon(float deltaTime, bool parasite) {
  if (mTmpValue1 > 0) mTmpValue1 -= deltaTime;
  if (parasite) {
    if (mParasiteInputDir == Direction::RIGHT) {
      SetLeftFlg(false, false);
      AddPosX(1.5f * deltaTime);
      if (GetPosX() > mMaxX) SetPosX(mMaxX);
    } else if (mParasiteInputDir == Direction::LEFT) {
      SetLeftFlg(true, false);
      AddPosX(-1.5f * deltaTime);
      if (GetPosX() < mMinX) SetPosX(mMinX);
    }
  } else if (mTmpValue1 <= 0) {
    if (mLeftFlg) {
      AddPosX(-1.5f * deltaTime);
      if (GetPosX() <= mMinX) {
        SetPosX(mMinX);
        SetLeftFlg(false, false);
        mTmpValue1 = 1.0f;
      }
    } else {
      AddPosX(1.5f * deltaTime);
      if (GetPosX() >= mMaxX) {
        SetPosX(mMaxX);
        SetLeftFlg(true, false);
        mTmpValue1 = 1.0f;
      }
    }
  }
  if (mPicChangeCount <= 0) {
    mPicChangeCount = 0.15f;
    mPicIndex = mPicIndex == 0 ? 1 : 0;
    ChangePic(mPicIndex + (OPTION_1 == 1 ? 2 : 0) + (parasite ? 5 : 0), false);
  }
}

// --- drill: a tip that runs out and back in over its cycle; hurts while far out ---

void MonsterGeneral::UpdateDrill(float deltaTime) {
  const float cycle = mTmpValue2;
  mTmpValue1 += deltaTime;
  if (mTmpValue1 >= cycle) {
    mTmpValue1 -= cycle;
    mPicChangeCount = 0;
  } else if (mPicChangeCount > 0) {
    return;
  }
  // Without a cycle the drill stays in.
  const bool extend = cycle > 0 && mTmpValue1 / cycle < OPTION_3 * 0.01f;
  if (extend) {
    if (mPicIndex <= 2) ++mPicIndex;
  } else if (mPicIndex > 0) {
    --mPicIndex;
  }
  mPicChangeCount = 0.1f;
  ChangePic(4 + mPicIndex, false);
  ChangePic(8 + mPicIndex, true);
  ReArmCollider();
}

// --- wisp: rests, then jumps between home and the far point and attacks for 0.4 s ---

void MonsterGeneral::UpdateWisp(float deltaTime, bool parasite) {
  const float rest = mTmpValue2;
  mTmpValue1 += deltaTime;
  if (mTmpValue1 >= rest) {
    mTmpValue1 = mTmpValue1 - rest - WISP_ATTACK_TIME;
    if (mLeftFlg == FLG1_LEFT_START) {
      SetPosXY(static_cast<float>(BASE_POS_X + MOVE_RANGE_RIGHT - MOVE_RANGE_LEFT),
               static_cast<float>(BASE_POS_Y + MOVE_RANGE_TOP - MOVE_RANGE_BOTTOM));
    } else {
      SetPosXY(static_cast<float>(BASE_POS_X), static_cast<float>(BASE_POS_Y));
    }
    SetLeftFlg(!mLeftFlg, false);
    PlaySe(SoundId::SE_WISP_MOVE);
  }
  if (mTmpValue1 < 0) {
    const int k = static_cast<int>(std::floor((mTmpValue1 + WISP_ATTACK_TIME) / WISP_ATTACK_TIME * 3.9f));
    mPicIndex = k <= 0 ? 19 : k == 1 ? 18 : 15 + std::min(k, 3);
    ChangePic(parasite ? mPicIndex - 6 : mPicIndex, false);
    SetAccentActive(!parasite);
    ChangePic(mPicIndex + 3, true);
    return;
  }
  mPicChangeCount -= deltaTime;
  if (mPicChangeCount <= 0) {
    mPicChangeCount = 0.3f;
    mPicIndex = mPicIndex >= 0 && mPicIndex <= 2 ? mPicIndex + 1 : 0;
    ChangePic(parasite ? (mPicIndex | 4) : mPicIndex, false);
  }
  SetAccentActive(false);
}

// --- missile: waits, is born, flies to the end of its range and explodes ---

void MonsterGeneral::UpdateMissle(float deltaTime, bool parasite) {
  mTmpValue2 = std::max(0.0f, mTmpValue2 - deltaTime);
  int frame = mPicIndex;
  if (mTmpValue1 < 1) {
    frame = 0;
    if (mTmpValue2 <= 0) {
      mTmpValue1 = MISSLE_PHASE_WAIT;
      mTmpValue2 = OPTION_2 * 0.1f;
    }
  } else if (mTmpValue1 < 2) {
    frame = 0;
    if (mTmpValue2 <= 0) {
      mTmpValue1 = MISSLE_PHASE_BORN;
      mTmpValue2 = MISSLE_BORN_TIME;
    }
  } else if (mTmpValue1 < 3) {
    if (mTmpValue2 > 0) {
      frame = 4 + static_cast<int>(std::floor(mTmpValue2 * 3 / MISSLE_BORN_TIME));
    } else {
      mTmpValue1 = MISSLE_PHASE_FLY;
      mTmpValue2 = MISSLE_PIC_INTERVAL;
      ReArmCollider();
      frame = 2;
    }
  } else if (mTmpValue1 < 4) {
    if (mTmpValue2 <= 0) {
      mTmpValue2 = MISSLE_PIC_INTERVAL;
      frame = mPicIndex == 2 ? 3 : 2;
    }
    const float step = OPTION_3 * 0.01f * MISSLE_BASE_SPEED * deltaTime;
    AddPosX(mLeftFlg ? -step : step);
    if ((!mLeftFlg && GetPosX() >= mMaxX) || (mLeftFlg && GetPosX() <= mMinX)) {
      mTmpValue1 = MISSLE_PHASE_BOM_END;
      mTmpValue2 = MISSLE_BOM_TIME;
      PlaySe(SoundId::SE_BOM);
    }
  } else if (mTmpValue1 < 5) {
    if (mTmpValue2 > 0) {
      frame = 9 + static_cast<int>(std::floor((1 - mTmpValue2 / MISSLE_BOM_TIME) * 3));
    } else {
      mTmpValue1 = MISSLE_PHASE_RELOAD;
      mTmpValue2 = 0;
      SetPosXY(static_cast<float>(BASE_POS_X), static_cast<float>(BASE_POS_Y));
      frame = 0;
    }
    // An explosion at the end of the range re-arms the box all along, so that a slime still
    // inside is hit; one after a release only when it ends.
    if (mTmpValue1 < MISSLE_PHASE_REARM_LIMIT) ReArmCollider();
  }
  if (frame == mPicIndex && !parasite) return;
  mPicIndex = frame;
  ChangePic(parasite ? frame + 5 : frame, false);
  if (frame >= 9 && frame <= 11) {
    ChangePic(frame + 4, true);
    SetAccentActive(true);
  } else {
    SetAccentActive(false);
  }
}

bool MonsterGeneral::SubHasDamage() const {
  switch (MONSTER_ID) {
    case MonsterId::DRILL: return mPicIndex == 2 || mPicIndex == 3;
    case MonsterId::WISP:
    case MonsterId::MISSILE: return IsAccentActive();
    default: return false;
  }
}

bool MonsterGeneral::SubIsAbleParasite() const {
  switch (MONSTER_ID) {
    case MonsterId::DRILL: return false;
    case MonsterId::MISSILE:
      if (mPicIndex != 2 && mPicIndex != 3) return false;
      return mLeftFlg ? GetPosX() > mMinX + 1 : GetPosX() < mMaxX - 1;
    default: return true;
  }
}

void MonsterGeneral::SubFinishParasiteAction(SlimeStatusData& slimeSt) {
  slimeSt.InitParasiteEscapeInfo(SubIsLeft());
  switch (MONSTER_ID) {
    case MonsterId::BAT:
      AddPosY(-0.5f);
      PlaySe(SoundId::SE_JUMP);
      break;
    case MonsterId::CANNON:
      if (OPTION_1 == 1) {
        slimeSt.mParasiteEscapeOffsetX = mLeftFlg ? -0.75f : 0.75f;
        slimeSt.mParasiteEscapeOffsetY = 0.75f;
      } else if (OPTION_1 == 0) {
        slimeSt.mParasiteEscapeOffsetX = 0;
        slimeSt.mParasiteEscapeOffsetY = 1.0f;
      }
      slimeSt.mParasiteEscapeBlowX = (mLeftFlg ? -16.0f : 16.0f) * OPTION_2 * 0.01f;
      slimeSt.mParasiteEscapeJumpPower = OPTION_3 * 30 * 0.01f;
      slimeSt.mParasiteEscapeShakeFlg = true;
      PlaySe(SoundId::SE_BAZOOKA);
      break;
    case MonsterId::MISSILE:
      mTmpValue1 = MISSLE_PHASE_BOM_RELEASE;
      mTmpValue2 = MISSLE_BOM_TIME;
      PlaySe(SoundId::SE_BOM);
      break;
    default:
      PlaySe(SoundId::SE_JUMP);
      break;
  }
}

}  // namespace gw
