/*
 * Builds a stage block from a coded record or from the values already on it, runs it, and writes
 * it back as a code. InitBlock fills the fields and fits the collider, then sets up the look, the
 * behaviour and the marks. What differs between kinds comes from the BlockKind that KindOf finds
 * for BLOCK_TYPE; it is handed the block, which itself holds the cycle time, opacity and sprites.
 */
#include "objects/block.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/sprite_renderer.h"
#include "objects/block_registry.h"
#include "objects/block_sprite_master.h"
#include "objects/blocks/plain.h"
#include "objects/object_templates.h"
#include "objects/code_creator.h"
#include "stage/room_code.h"

namespace gw {
namespace {

constexpr float TWO_PI = 6.2831855f;

// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int Round(float v) { return static_cast<int>(std::lround(v)); }

// The kind of the id; an id no kind has is plain ground.
const BlockKind& KindOf(int id) {
  const BlockKindInfo* kind = FindBlockKind(id);
  return kind ? kind->behaviour : PlainBlockKind().behaviour;
}

}  // namespace

// InitBlock calls this too, so the renderer is found even if the block has not woken yet. A
// renderer that is already set is kept.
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
  // A code that cannot be read leaves the record empty, and the block is then treated as one
  // placed by hand.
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
      // CreateCode looks up this sprite first, whatever the renderer shows by then.
      if (!mSheetSprite) mSheetSprite = mSpriteRenderer->sprite;
    }
  }
  if (OBJ_COLLIDER) {
    const engine::Vec2 size = mSpriteRenderer ? mSpriteRenderer->drawSize
                                              : engine::Vec2{static_cast<float>(mBaseWidth), static_cast<float>(mBaseHeight)};
    // Only x and y follow the block's size; the depth scale stays as it was.
    engine::Vec3 scale = OBJ_COLLIDER->GetLocalScale();
    scale.x = size.x;
    scale.y = size.y;
    OBJ_COLLIDER->SetLocalScale(scale);
    OBJ_COLLIDER->SetActive(!FLG1_SKELETON);
    SetColliderOffsetX(0);
  }
  // The order matters. SetUpLook sets mPictureAlpha, which SetOpacity multiplies in during
  // InitBlockByType. The marks come last because they copy the renderer's sprite, size and tiled
  // flag, which InitBlockByType or the kind's Init may set.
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
  // Resetting the time and updating by 0 lets the kind apply the start of its cycle before
  // position and size are read. This changes the live block as well as the code.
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
  // Cleared before the kind's update, so a flag raised during that update lasts until the next
  // one.
  mBoxJustSwitchedOn = false;
  // InitBlockByType resets the total to 0, so a kind gets these updates only once a positive total
  // has been set.
  if (mTotalRoopTime <= 0) return;
  UpdateBlockByType(deltaTime);
}

void Block::SetOpacity(float opacity) {
  mOpacity = opacity;
  // The requested opacity and the picture's own alpha are kept apart and multiplied: 0.5 on a
  // picture of 0.4 draws at 0.2.
  if (mSpriteRenderer) mSpriteRenderer->color.a = opacity * mPictureAlpha;
}

void Block::SetColliderOffsetX(float x) {
  if (!OBJ_COLLIDER) return;
  engine::Vec3 p = OBJ_COLLIDER->GetLocalPosition();
  p.x = x;
  OBJ_COLLIDER->SetLocalPosition(p);
}

// Clears what an earlier kind left in the shared fields before the current kind's Init runs, so a
// reused block does not inherit its cycle.
void Block::InitBlockByType() {
  mTotalRoopTime = 0;
  mCurrentRoopTime = 0;
  mTmp1 = 0;
  mTmp2 = 0;
  SetOpacity(1);
  if (mSpriteRenderer) mSpriteRenderer->tiled = true;
  KindOf(BLOCK_TYPE).Init(*this);
}

void Block::UpdateBlockByType(float deltaTime) { KindOf(BLOCK_TYPE).Update(*this, deltaTime); }

// Advances the cycle and returns the position in it as a fraction. The overshoot is carried over:
// with a total of 2, a time of 1.9 plus a step of 0.3 gives 2.2, wraps to 0.2 and returns 0.1. The
// result stays below 1 as long as a step is no longer than the cycle.
float Block::StepCycle(float deltaTime) {
  mCurrentRoopTime += deltaTime;
  if (mCurrentRoopTime >= mTotalRoopTime) mCurrentRoopTime -= mTotalRoopTime;
  return mTotalRoopTime > 0 ? mCurrentRoopTime / mTotalRoopTime : 0.0f;
}

// --- how the kind shows ---

void Block::SetUpLook() {
  const BlockKind& kind = KindOf(BLOCK_TYPE);
  mPictureAlpha = kind.PictureAlpha(*this);
  if (mSpriteRenderer)
    mSpriteRenderer->sortingOrder = kind.IsWalkThrough(*this) ? ObjectSortingOrder::BLOCK_SKELETON : ObjectSortingOrder::BLOCK;
}

// A block without a box is scenery the slime passes in front of: faint, and behind all other
// blocks.
bool BlockKind::IsWalkThrough(const Block& b) const { return b.FLG1_SKELETON; }
float BlockKind::PictureAlpha(const Block& b) const {
  return IsWalkThrough(b) ? Block::SKELETON_PICTURE_ALPHA : 1.0f;
}

// Gives the lift's direction of travel in eighths of a turn, 0 along positive x and 2 along
// positive y, or -1 if the block is no lift, has no cycle time or does not move.
int Block::GetLiftArrowDirection() const {
  if (BLOCK_TYPE != BlockTypeId::LIFT || ROOP_TIME <= 0) return -1;
  const float dx = SignX() * OPTION_1, dy = SignY() * OPTION_2;
  if (dx == 0 && dy == 0) return -1;
  // The rounded angle lies between -4 and 4, and adding 8 before the remainder brings it into 0 to
  // 7: dx 0 with dy -3 gives -2, then 6.
  const int eighth = static_cast<int>(std::lround(std::atan2(dy, dx) / (TWO_PI / 8)));
  return (eighth + 8) % 8;
}

namespace {

// A negative chip number hides the piece and leaves the rest of it untouched. Otherwise the piece
// is switched on again, since an earlier setup may have hidden it.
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
  const BlockMarks m = KindOf(BLOCK_TYPE).Marks(*this);
  const int rim = m.rim, rimCut = m.rimCut, border = m.border, sign = m.sign, signCut = m.signCut;
  const bool fill = m.fill;
  const engine::Vec2 size = mSpriteRenderer ? mSpriteRenderer->drawSize
                                            : engine::Vec2{static_cast<float>(mBaseWidth), static_cast<float>(mBaseHeight)};
  // A sign alone does not show the group; it takes a rim or a fill. The size test also keeps the
  // divisions below away from zero. A block of 4 by 2 gets a group scale of 0.25 by 0.5.
  const bool shown = (rim >= 0 || fill) && size.x >= 1 && size.y >= 1;
  MARK_GROUP->SetActive(shown);
  if (!shown) return;
  // The box object is scaled to the block's size; the group scales back to block units.
  MARK_GROUP->SetLocalScale({1.0f / size.x, 1.0f / size.y, 1.0f});
  const float w = size.x, h = size.y;
  ShowPiece(MARK_RIM_CUT, rimCut, {0, 0}, size, border);
  ShowPiece(MARK_RIM, rim, {0, 0}, size, border);
  // Signs keep a size of one unit whatever the block's size: on a block of 6 by 4 they sit at (3,
  // 2).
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
