#include "objects/blocks/move.h"

#include "objects/blocks/marks.h"

namespace gw {
namespace {

// ROOP_TIME the cycle (tenths of a second), START_RATIO where it starts (percent), OPTION_1 and
// OPTION_2 the travel, OPTION_3 the share of the cycle spent resting at the ends (percent).
class Move final : public BlockKind {
 public:
  void Init(Block& b) const override {
    b.StartCycle();
    Update(b, 0);
  }

  void Update(Block& b, float deltaTime) const override {
    const float p = b.StepCycle(deltaTime);
    const bool rests = b.OPTION_3 >= 1;
    const float r = rests ? b.OPTION_3 * 0.01f * 0.5f : 0.0f;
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
    b.SetPosXY(b.BASE_POS_X + b.SignX() * f * b.OPTION_1, b.BASE_POS_Y + b.SignY() * f * b.OPTION_2);
  }

  BlockMarks Marks(const Block& b) const override {
    return block_marks::Cycles(b) && (b.OPTION_1 != 0 || b.OPTION_2 != 0) ? block_marks::Moving() : BlockMarks{};
  }
};

constexpr LegendWord kWords[] = {
    LegendWord::Number("time", "ROOP_TIME"), LegendWord::Number("phase", "START_RATIO"),
    LegendWord::Signed("dx", "OPTION_1", "FLG2_REVERSE_X"), LegendWord::Signed("dy", "OPTION_2", "FLG3_REVERSE_Y"),
    LegendWord::Number("rest", "OPTION_3")};
constexpr Assign kDefaults[] = {{"ROOP_TIME", 40}};

}  // namespace

const BlockKindInfo& MoveBlockKind() {
  static const Move behaviour;
  static const BlockKindInfo info{BlockTypeId::MOVE_CONSTANT_SPEED, "move", {kWords, kDefaults}, behaviour};
  return info;
}

}  // namespace gw
