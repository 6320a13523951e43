#include "objects/block.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/sprite_renderer.h"
#include "objects/block_sprite_master.h"
#include "objects/object_templates.h"
#include "objects/code_creator.h"
#include "stage/room_code.h"

namespace gw {
namespace {

constexpr float TWO_PI = 6.2831855f;

int Round(float v) { return static_cast<int>(std::lround(v)); }

// Limit codes of a rotating block's offsets: 1 never negative, 2 never positive, 3 always 0.
float LimitOffset(float v, int code) {
  switch (code) {
    case 1: return std::fabs(v);
    case 2: return -std::fabs(v);
    case 3: return 0.0f;
    default: return v;
  }
}

const std::string& RiderName() {
  static const std::string name = "UnitSlime";
  return name;
}

}  // namespace

void Block::SubAwake() {
  if (!mSpriteRenderer) mSpriteRenderer = GetObject().GetComponent<engine::SpriteRenderer>();
}

void Block::RemapReferences(const engine::CloneMap& map) {
  map.Fix(OBJ_COLLIDER);
  map.Fix(mSpriteRenderer);
  map.Fix(MARK_GROUP);
  map.Fix(MARK_FILL);
  map.Fix(MARK_RIM_CUT);
  map.Fix(MARK_RIM);
  map.Fix(MARK_SIGN_CUT);
  map.Fix(MARK_SIGN);
}

void Block::InitBlock(std::string_view initCode) {
  SubAwake();
  std::optional<BlockRecord> record;
  if (!initCode.empty()) record = ReadBlockRecord(initCode);
  if (record) {
    if (auto* cc = GetObject().GetComponent<CodeCreator>()) cc->OUTPUT_FLG = true;
    ApplyRecord(*record);
  } else {
    // Placed by hand: the block keeps its place and size, in whole units.
    BASE_POS_X = Round(GetPosX());
    BASE_POS_Y = Round(GetPosY());
    if (mSpriteRenderer) {
      mBaseWidth = Round(mSpriteRenderer->drawSize.x);
      mBaseHeight = Round(mSpriteRenderer->drawSize.y);
      if (!mSheetSprite) mSheetSprite = mSpriteRenderer->sprite;
    }
  }
  if (OBJ_COLLIDER) {
    const engine::Vec2 size = mSpriteRenderer ? mSpriteRenderer->drawSize
                                              : engine::Vec2{static_cast<float>(mBaseWidth), static_cast<float>(mBaseHeight)};
    engine::Vec3 scale = OBJ_COLLIDER->GetLocalScale();
    scale.x = size.x;
    scale.y = size.y;
    OBJ_COLLIDER->SetLocalScale(scale);
    OBJ_COLLIDER->SetActive(!FLG1_SKELETON);
    SetColliderOffsetX(0);
  }
  SetUpLook();
  InitBlockByType();
  SetUpMarks();
  // A room being built has no one inside its boxes yet.
  mBoxJustSwitchedOn = false;
}

void Block::ApplyRecord(const BlockRecord& r) {
  BLOCK_TYPE = static_cast<BlockTypeId::ID>(r.BLOCK_TYPE);
  BASE_POS_X = r.BASE_POS_X;
  BASE_POS_Y = r.BASE_POS_Y;
  mBaseWidth = r.WIDTH;
  mBaseHeight = r.HEIGHT;
  FLG1_SKELETON = r.FLG1_SKELETON;
  FLG2_REVERSE_X = r.FLG2_REVERSE_X;
  FLG3_REVERSE_Y = r.FLG3_REVERSE_Y;
  FLG4_YOYAKU = r.FLG4_YOYAKU;
  FLG5_YOYAKU = r.FLG5_YOYAKU;
  FLG6_YOYAKU = r.FLG6_YOYAKU;
  ROOP_TIME = r.ROOP_TIME;
  START_RATIO = r.START_RATIO;
  OPTION_1 = r.OPTION_1;
  OPTION_2 = r.OPTION_2;
  OPTION_3 = r.OPTION_3;
  SetPosXY(static_cast<float>(BASE_POS_X), static_cast<float>(BASE_POS_Y));
  mSheetSprite = BlockSpriteMaster::GetSprite(r.SPRITE_INDEX);
  if (mSpriteRenderer) {
    mSpriteRenderer->sprite = mSheetSprite;
    mSpriteRenderer->drawSize = {static_cast<float>(mBaseWidth), static_cast<float>(mBaseHeight)};
  }
}

std::string Block::CreateCode() {
  if (BLOCK_TYPE == BlockTypeId::ZERO) return {};
  mCurrentRoopTime = 0;
  UpdateBlockByType(0);
  BlockRecord r;
  r.BLOCK_TYPE = BLOCK_TYPE;
  r.SPRITE_INDEX = BlockSpriteMaster::GetIndex(mSheetSprite ? mSheetSprite : (mSpriteRenderer ? mSpriteRenderer->sprite : nullptr));
  r.BASE_POS_X = Round(GetPosX());
  r.BASE_POS_Y = Round(GetPosY());
  r.WIDTH = GetBlockWidth();
  r.HEIGHT = GetBlockHeight();
  r.FLG1_SKELETON = FLG1_SKELETON;
  r.FLG2_REVERSE_X = FLG2_REVERSE_X;
  r.FLG3_REVERSE_Y = FLG3_REVERSE_Y;
  r.FLG4_YOYAKU = FLG4_YOYAKU;
  r.FLG5_YOYAKU = FLG5_YOYAKU;
  r.FLG6_YOYAKU = FLG6_YOYAKU;
  r.ROOP_TIME = ROOP_TIME;
  r.START_RATIO = START_RATIO;
  r.OPTION_1 = OPTION_1;
  r.OPTION_2 = OPTION_2;
  r.OPTION_3 = OPTION_3;
  return WriteBlockRecord(r);
}

int Block::GetBlockWidth() const { return mSpriteRenderer ? Round(mSpriteRenderer->drawSize.x) : 1; }
int Block::GetBlockHeight() const { return mSpriteRenderer ? Round(mSpriteRenderer->drawSize.y) : 1; }

void Block::SubUpdate(float deltaTime) {
  mBoxJustSwitchedOn = false;
  if (mTotalRoopTime <= 0) return;
  UpdateBlockByType(deltaTime);
}

void Block::SetOpacity(float opacity) {
  mOpacity = opacity;
  if (mSpriteRenderer) mSpriteRenderer->color.a = opacity * mPictureAlpha;
}

void Block::SetColliderOffsetX(float x) {
  if (!OBJ_COLLIDER) return;
  engine::Vec3 p = OBJ_COLLIDER->GetLocalPosition();
  p.x = x;
  OBJ_COLLIDER->SetLocalPosition(p);
}

void Block::InitBlockByType() {
  mTotalRoopTime = 0;
  mCurrentRoopTime = 0;
  mTmp1 = 0;
  mTmp2 = 0;
  SetOpacity(1);
  if (mSpriteRenderer) mSpriteRenderer->tiled = true;
  switch (BLOCK_TYPE) {
    case BlockTypeId::MOVE_CONSTANT_SPEED: InitMoveConstantSpeed(); break;
    case BlockTypeId::MOVE_ROTATION: InitMoveRotation(); break;
    case BlockTypeId::BLINK: InitBlink(); break;
    case BlockTypeId::LIFT: InitLift(); break;
    case BlockTypeId::CONVEYOR_BELT: InitConveyorBelt(); break;
    case BlockTypeId::SPECIAL: InitSpecial(); break;
    case BlockTypeId::ONOFF: InitOnOff(); break;
    default: break;
  }
}

void Block::UpdateBlockByType(float deltaTime) {
  switch (BLOCK_TYPE) {
    case BlockTypeId::MOVE_CONSTANT_SPEED: UpdateMoveConstantSpeed(deltaTime); break;
    case BlockTypeId::MOVE_ROTATION: UpdateMoveRotation(deltaTime); break;
    case BlockTypeId::BLINK: UpdateBlink(deltaTime); break;
    case BlockTypeId::LIFT: UpdateLift(deltaTime); break;
    case BlockTypeId::CONVEYOR_BELT: UpdateConveyorBelt(deltaTime); break;
    case BlockTypeId::ONOFF: UpdateOnOff(deltaTime); break;
    default: break;
  }
}

float Block::StepCycle(float deltaTime) {
  mCurrentRoopTime += deltaTime;
  if (mCurrentRoopTime >= mTotalRoopTime) mCurrentRoopTime -= mTotalRoopTime;
  return mTotalRoopTime > 0 ? mCurrentRoopTime / mTotalRoopTime : 0.0f;
}

// --- back and forth at constant speed, with a rest at each end ---

void Block::InitMoveConstantSpeed() {
  mTotalRoopTime = ROOP_TIME * 0.1f;
  mCurrentRoopTime = mTotalRoopTime * START_RATIO * 0.01f;
  UpdateMoveConstantSpeed(0);
}

void Block::UpdateMoveConstantSpeed(float deltaTime) {
  const float p = StepCycle(deltaTime);
  const bool rests = OPTION_3 >= 1;
  const float r = rests ? OPTION_3 * 0.01f * 0.5f : 0.0f;
  float f;
  if (p < 0.5f) {
    float q = p;
    if (rests) q = p < r ? 0.0f : (p - r) / (0.5f - r) * 0.5f;
    f = 2 * q;
  } else {
    float q = p;
    if (rests) q = p < 0.5f + r ? 0.5f : (p - 0.5f - r) / (0.5f - r) * 0.5f + 0.5f;
    f = 2 - 2 * q;
  }
  SetPosXY(BASE_POS_X + SignX() * f * OPTION_1, BASE_POS_Y + SignY() * f * OPTION_2);
}

// --- on a circle ---

void Block::InitMoveRotation() {
  mTotalRoopTime = ROOP_TIME * 0.1f;
  mCurrentRoopTime = mTotalRoopTime * START_RATIO * 0.01f;
  UpdateMoveRotation(0.01f);
}

void Block::UpdateMoveRotation(float deltaTime) {
  const float p = StepCycle(deltaTime);
  mTmp1 = p * TWO_PI;
  if (deltaTime == 0) {
    // A zero step puts the block at home (the writer relies on it).
    SetPosXY(static_cast<float>(BASE_POS_X), static_cast<float>(BASE_POS_Y));
    return;
  }
  const float radius = OPTION_1 * 0.1f;
  const float x = LimitOffset(SignX() * radius * std::sin(mTmp1), OPTION_2);
  const float y = LimitOffset(SignY() * radius * std::cos(mTmp1), OPTION_3);
  SetPosXY(BASE_POS_X + x, BASE_POS_Y + y);
}

// --- blinking: the box jumps, the picture fades over 0.2 s ---

void Block::InitBlink() {
  mTotalRoopTime = ROOP_TIME * 0.1f;
  mCurrentRoopTime = mTotalRoopTime * START_RATIO * 0.01f;
  UpdateBlink(0);
}

void Block::UpdateBlink(float deltaTime) {
  const float p = StepCycle(deltaTime);
  const float alpha = mSpriteRenderer ? mOpacity : 1.0f;
  if (p < OPTION_1 * 0.01f) {
    SetColliderOffsetX(0);
    if (alpha < 1) SetOpacity(std::min(1.0f, alpha + 5 * deltaTime));
  } else {
    SetColliderOffsetX(OBJ_COLLIDER_ESCAPE_VALUE);
    if (alpha > 0) SetOpacity(std::max(0.0f, alpha - 5 * deltaTime));
  }
}

// --- lift: moves out while ridden, lingers, comes home ---

void Block::InitLift() {
  mTotalRoopTime = ROOP_TIME * 0.1f;
  mCurrentRoopTime = 0;
  mTmp2 = START_RATIO * 0.1f;
  UpdateLift(0);
}

void Block::UpdateLift(float deltaTime) {
  const bool ridden = GetObject().FindChild(RiderName()) != nullptr;
  if (ridden) {
    if (mTmp2 > 0) {
      mTmp2 = std::max(0.0f, mTmp2 - deltaTime);
      if (mCurrentRoopTime > 0) mCurrentRoopTime = std::max(0.0f, mCurrentRoopTime - deltaTime);
    } else {
      mCurrentRoopTime = std::min(mTotalRoopTime, mCurrentRoopTime + deltaTime);
      mTmp1 = OPTION_3 * 0.1f;
    }
  } else if (mTmp1 > 0) {
    mTmp1 = std::max(0.0f, mTmp1 - deltaTime);
    mCurrentRoopTime = std::min(mTotalRoopTime, mCurrentRoopTime + deltaTime);
  } else {
    mCurrentRoopTime = std::max(0.0f, mCurrentRoopTime - deltaTime);
    mTmp2 = START_RATIO * 0.1f;
  }
  const float p = mTotalRoopTime > 0 ? mCurrentRoopTime / mTotalRoopTime : 0.0f;
  SetPosXY(BASE_POS_X + SignX() * p * OPTION_1, BASE_POS_Y + SignY() * p * OPTION_2);
}

// --- conveyor belt: only the picture moves; the slime reads the speeds ---

void Block::InitConveyorBelt() {
  if (OPTION_1 == 0) OPTION_1 = 1;
  ROOP_TIME = 13;
  const float a = OPTION_1 * 0.01f;
  mTotalRoopTime = 1.3f * a;
  mCurrentRoopTime = mTotalRoopTime * START_RATIO * 0.01f;
  if (mBaseWidth < mBaseHeight) {
    mTmp2 = 0.8f / a * SignY();
    mTmp1 = 0;
  } else {
    mTmp1 = 0.8f / a * SignX();
    mTmp2 = 0;
  }
  UpdateConveyorBelt(0);
}

void Block::UpdateConveyorBelt(float deltaTime) {
  int group;
  if (mTmp1 > 0) group = 4;
  else if (mTmp1 < 0) group = 0;
  else if (mTmp2 > 0) group = 8;
  else if (mTmp2 < 0) group = 12;
  else return;
  const float p = StepCycle(deltaTime);
  const int frame = group + (p < 0.25f ? 0 : p < 0.5f ? 1 : p < 0.75f ? 2 : 3);
  if (mSpriteRenderer) mSpriteRenderer->sprite = BlockSpriteMaster::GetConveyorBeltSprite(frame);
}

// --- special picture ---

void Block::InitSpecial() {
  const engine::Sprite* special = BlockSpriteMaster::GetSpecialSprite(OPTION_1);
  if (special && mSpriteRenderer) {
    mSpriteRenderer->sprite = special;
    mSpriteRenderer->tiled = false;  // drawn for the block's whole size
  }
}

// --- a box that switches on and off ---

void Block::InitOnOff() {
  mTotalRoopTime = ROOP_TIME * 0.1f;
  mCurrentRoopTime = mTotalRoopTime * START_RATIO * 0.01f;
  UpdateOnOff(0);
}

void Block::UpdateOnOff(float deltaTime) {
  const float p = StepCycle(deltaTime);
  const bool on = p < OPTION_1 * 0.01f;
  if (!OBJ_COLLIDER || OBJ_COLLIDER->IsActiveSelf() == on) return;
  OBJ_COLLIDER->SetActive(on);
  mBoxJustSwitchedOn = on;
  // Whatever stands on the block as a stage object (a riding slime) goes with the box.
  const auto& children = GetObject().GetChildren();
  for (std::size_t i = 0; i < children.size(); ++i)
    if (auto* obj = children[i]->GetComponent<BaseObj>()) obj->SetObjEnable(on);
}

// --- how the kind shows ---

void Block::SetUpLook() {
  // An on/off block shows its own picture faintly: what it looks like while its box is off.
  // A block without a box is scenery the slime passes in front of: faint, and behind all
  // other blocks.
  const bool onOff = BLOCK_TYPE == BlockTypeId::ONOFF;
  const bool walkThrough = FLG1_SKELETON && !onOff;
  mPictureAlpha = onOff ? ONOFF_PICTURE_ALPHA : walkThrough ? SKELETON_PICTURE_ALPHA : 1.0f;
  if (mSpriteRenderer)
    mSpriteRenderer->sortingOrder = walkThrough ? ObjectSortingOrder::BLOCK_SKELETON : ObjectSortingOrder::BLOCK;
}

int Block::GetLiftArrowDirection() const {
  if (BLOCK_TYPE != BlockTypeId::LIFT || ROOP_TIME <= 0) return -1;
  const float dx = SignX() * OPTION_1, dy = SignY() * OPTION_2;
  if (dx == 0 && dy == 0) return -1;
  const int eighth = static_cast<int>(std::lround(std::atan2(dy, dx) / (TWO_PI / 8)));
  return (eighth + 8) % 8;
}

namespace {

void ShowPiece(engine::SpriteRenderer* r, int chip, engine::Vec2 at, engine::Vec2 size, int border = 0) {
  if (!r) return;
  r->GetObject().SetActive(chip >= 0);
  if (chip < 0) return;
  r->sprite = BlockSpriteMaster::GetSprite(chip);
  r->drawSize = size;
  r->sliceBorder = border;
  engine::Vec3 p = r->GetObject().GetLocalPosition();
  p.x = at.x;
  p.y = at.y;
  r->GetObject().SetLocalPosition(p);
}

}  // namespace

void Block::SetUpMarks() {
  if (!MARK_GROUP) return;
  using Mark = BlockSpriteMaster::Mark;
  // Only a kind that really moves or switches is marked; frozen ones look like what they are.
  const bool cycles = ROOP_TIME > 0;
  const bool switches = cycles && OPTION_1 > 0 && OPTION_1 < 100;
  int rim = -1, rimCut = -1, border = 0, sign = -1, signCut = -1;
  bool fill = false;
  auto moving = [&] { rim = Mark::MOVE_RIM, rimCut = Mark::MOVE_RIM_CUT, border = Mark::MOVE_RIM_BORDER; };
  switch (BLOCK_TYPE) {
    case BlockTypeId::MOVE_CONSTANT_SPEED:
      if (cycles && (OPTION_1 != 0 || OPTION_2 != 0)) moving();
      break;
    case BlockTypeId::MOVE_ROTATION:
      if (cycles && OPTION_1 != 0 && !(OPTION_2 == 3 && OPTION_3 == 3)) moving();
      break;
    case BlockTypeId::LIFT:
      if (const int dir = GetLiftArrowDirection(); dir >= 0) {
        moving();
        sign = Mark::ARROW + dir, signCut = Mark::ARROW_CUT + dir;
      }
      break;
    case BlockTypeId::BLINK:
      if (switches) rim = Mark::BLINK_RIM, rimCut = Mark::BLINK_RIM_CUT, border = Mark::BLINK_RIM_BORDER;
      break;
    case BlockTypeId::ONOFF:
      fill = true;
      if (switches) rim = Mark::ONOFF_RIM, rimCut = Mark::ONOFF_RIM_CUT, border = Mark::ONOFF_RIM_BORDER;
      break;
    default: break;
  }
  const engine::Vec2 size = mSpriteRenderer ? mSpriteRenderer->drawSize
                                            : engine::Vec2{static_cast<float>(mBaseWidth), static_cast<float>(mBaseHeight)};
  const bool shown = (rim >= 0 || fill) && size.x >= 1 && size.y >= 1;
  MARK_GROUP->SetActive(shown);
  if (!shown) return;
  // The box object is scaled to the block's size; the group scales back to block units.
  MARK_GROUP->SetLocalScale({1.0f / size.x, 1.0f / size.y, 1.0f});
  const float w = size.x, h = size.y;
  ShowPiece(MARK_RIM_CUT, rimCut, {0, 0}, size, border);
  ShowPiece(MARK_RIM, rim, {0, 0}, size, border);
  ShowPiece(MARK_SIGN_CUT, signCut, {w / 2, h / 2}, {1, 1});
  ShowPiece(MARK_SIGN, sign, {w / 2, h / 2}, {1, 1});
  if (MARK_FILL) {
    MARK_FILL->GetObject().SetActive(fill);
    if (fill && mSpriteRenderer) {
      MARK_FILL->sprite = mSpriteRenderer->sprite;
      MARK_FILL->drawSize = size;
      MARK_FILL->tiled = mSpriteRenderer->tiled;
    }
  }
}

}  // namespace gw
