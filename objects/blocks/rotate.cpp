#include "objects/blocks/rotate.h"

#include <cmath>

#include "objects/blocks/marks.h"

namespace gw {
namespace {

constexpr float TWO_PI = 6.2831855f;

// Limit codes of a rotating block's offsets: 1 never negative, 2 never positive, 3 always 0.
float LimitOffset(float v, int code) {
  switch (code) {
    case 1: return std::fabs(v);
    case 2: return -std::fabs(v);
    case 3: return 0.0f;
    default: return v;
  }
}

// ROOP_TIME the turn (tenths of a second), START_RATIO where it starts (percent), OPTION_1 the
// radius (tenths of a unit), OPTION_2 and OPTION_3 the limits of the x and y offsets; mTmp1 the
// angle.
class Rotate final : public BlockKind {
 public:
  void Init(Block& b) const override {
    b.StartCycle();
    Update(b, 0.01f);
  }

  void Update(Block& b, float deltaTime) const override {
    const float p = b.StepCycle(deltaTime);
    b.mTmp1 = p * TWO_PI;
    if (deltaTime == 0) {
      // A zero step puts the block at home (the writer relies on it).
      b.SetPosXY(static_cast<float>(b.BASE_POS_X), static_cast<float>(b.BASE_POS_Y));
      return;
    }
    const float radius = b.OPTION_1 * 0.1f;
    const float x = LimitOffset(b.SignX() * radius * std::sin(b.mTmp1), b.OPTION_2);
    const float y = LimitOffset(b.SignY() * radius * std::cos(b.mTmp1), b.OPTION_3);
    b.SetPosXY(b.BASE_POS_X + x, b.BASE_POS_Y + y);
  }

  BlockMarks Marks(const Block& b) const override {
    const bool moves = b.OPTION_1 != 0 && !(b.OPTION_2 == 3 && b.OPTION_3 == 3);
    return block_marks::Cycles(b) && moves ? block_marks::Moving() : BlockMarks{};
  }
};

constexpr NamedValue kLimitNames[] = {{"free", 0}, {"plus", 1}, {"minus", 2}, {"zero", 3}};
constexpr LegendWord kWords[] = {
    LegendWord::Number("time", "ROOP_TIME"), LegendWord::Number("phase", "START_RATIO"),
    LegendWord::Number("radius", "OPTION_1"), LegendWord::Number("limit-x", "OPTION_2", kLimitNames),
    LegendWord::Number("limit-y", "OPTION_3", kLimitNames)};
constexpr Assign kDefaults[] = {{"ROOP_TIME", 40}, {"OPTION_1", 10}};

}  // namespace

const BlockKindInfo& RotateBlockKind() {
  static const Rotate behaviour;
  static const BlockKindInfo info{BlockTypeId::MOVE_ROTATION, "rotate", {kWords, kDefaults}, behaviour};
  return info;
}

}  // namespace gw
