#pragma once
// A block: a solid rectangle of whole units with a picture and a trigger box tagged "Block".
// The kinds add behaviour: moving back and forth or on a circle, blinking, lifts, conveyor
// belts, special pictures and boxes that switch on and off. Block holds the fields of every
// kind and hands each step to the kind its BLOCK_TYPE names (objects/block_registry.h; each
// kind under objects/blocks/).
#include <string>
#include <string_view>

#include "engine/sprite.h"
#include "objects/base_obj.h"
#include "objects/block_type_id.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

namespace gw {

struct BlockRecord;

class Block : public engine::ComponentOf<Block, BaseObj> {
 public:
  // Where a blinking block puts its box (local X) while it is off.
  static constexpr float OBJ_COLLIDER_ESCAPE_VALUE = 9999.0f;

  // Template: the box object, a direct child tagged "Block" holding a unit square.
  engine::Object* OBJ_COLLIDER = nullptr;
  BlockTypeId::ID BLOCK_TYPE = BlockTypeId::NORMAL;
  int BASE_POS_X = 0;
  int BASE_POS_Y = 0;
  bool FLG1_SKELETON = false;
  bool FLG2_REVERSE_X = false;
  bool FLG3_REVERSE_Y = false;
  bool FLG4_YOYAKU = false;
  bool FLG5_YOYAKU = false;
  bool FLG6_YOYAKU = false;
  int ROOP_TIME = 0;    // tenths of a second
  int START_RATIO = 0;  // percent (lift: departure delay in tenths of a second)
  int OPTION_1 = 0;
  int OPTION_2 = 0;
  int OPTION_3 = 0;

  // Template: the marks that tell a kind from plain ground. The group is a child of the box
  // object, so that the marks go wherever the box goes: away with a blinking block's box,
  // off with an on/off block's box, never shown on a block without a box. Its scale undoes
  // the box's, so that inside it one unit is one block unit. It holds the fill of an on/off
  // block (its picture at full strength over the faint picture of the block itself), the
  // rim (a cut and a mark, each one frame drawn sliced over the block) and a lift's arrow at
  // the middle (again a cut and a mark).
  engine::Object* MARK_GROUP = nullptr;
  engine::SpriteRenderer* MARK_FILL = nullptr;
  engine::SpriteRenderer* MARK_RIM_CUT = nullptr;
  engine::SpriteRenderer* MARK_RIM = nullptr;
  engine::SpriteRenderer* MARK_SIGN_CUT = nullptr;
  engine::SpriteRenderer* MARK_SIGN = nullptr;

  // How strongly the picture of a walk-through block (no box) and the picture of an on/off
  // block (whose fill shows it at full strength only while its box is on) are drawn.
  static constexpr float SKELETON_PICTURE_ALPHA = 0.4f;
  static constexpr float ONOFF_PICTURE_ALPHA = 0.3f;

  engine::SpriteRenderer* mSpriteRenderer = nullptr;
  int mBaseWidth = 1;
  int mBaseHeight = 1;
  float mTotalRoopTime = 0;
  float mCurrentRoopTime = 0;
  float mTmp1 = 0;
  float mTmp2 = 0;

  // Set up from a block record, or from the values it carries when the record is empty.
  void InitBlock(std::string_view initCode);
  // The block's record; empty for a ZERO block. Puts the block back into its starting pose.
  std::string CreateCode();

  int GetBlockWidth() const;
  int GetBlockHeight() const;
  // An on/off box that came on in the block's last update: whatever stood inside it when it
  // appeared is caught inside a solid block.
  bool IsBoxJustSwitchedOn() const { return mBoxJustSwitchedOn; }
  // A belt's speeds in units per second.
  float GetConveyorBeltMoveX() const { return mTmp1; }
  float GetConveyorBeltMoveY() const { return mTmp2; }
  // The way a lift goes when ridden, as its arrow shows it: 0 right, 1 up-right, 2 up, ...
  // 7 down-right (eighths of a turn, counter-clockwise); -1 when it does not move.
  int GetLiftArrowDirection() const;

  void RemapReferences(const engine::CloneMap& map) override;

  // For the kinds. A cycle of ROOP_TIME tenths of a second, START_RATIO percent into it.
  void StartCycle() {
    mTotalRoopTime = ROOP_TIME * 0.1f;
    mCurrentRoopTime = mTotalRoopTime * START_RATIO * 0.01f;
  }
  // Adds the step to the cycle time and wraps it once; returns the phase 0..1.
  float StepCycle(float deltaTime);
  float SignX() const { return FLG2_REVERSE_X ? -1.0f : 1.0f; }
  float SignY() const { return FLG3_REVERSE_Y ? -1.0f : 1.0f; }
  void SetColliderOffsetX(float x);
  // The picture's fade (blinking blocks).
  void SetOpacity(float opacity);
  float GetOpacity() const { return mOpacity; }
  // An on/off box switched in this update (on: whatever stood inside is caught).
  void NoteBoxSwitched(bool on) { mBoxJustSwitchedOn = on; }

 protected:
  void SubAwake() override;
  void SubUpdate(float deltaTime) override;

 private:
  void ApplyRecord(const BlockRecord& r);
  void InitBlockByType();
  void UpdateBlockByType(float deltaTime);
  // The picture's strength and drawing order for the kind (before the kind's set-up), and
  // the marks (after it).
  void SetUpLook();
  void SetUpMarks();

  // The picture chosen from the block sheet; belts and special blocks show other pictures,
  // and the record keeps this one.
  const engine::Sprite* mSheetSprite = nullptr;
  bool mBoxJustSwitchedOn = false;
  // The picture's fade (blinking blocks) and the strength of the kind's look; the picture's
  // alpha is their product.
  float mOpacity = 1.0f;
  float mPictureAlpha = 1.0f;
};

}  // namespace gw
