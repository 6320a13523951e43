/*
 * Runs a block through a solid and an empty part of each cycle. Every step advances the cycle,
 * compares the phase with the solid share, moves the box at once and lets the picture's opacity
 * follow gradually.
 */
#include "objects/blocks/blink.h"

#include <algorithm>

#include "objects/blocks/marks.h"

namespace gw {
namespace {

// ROOP_TIME the cycle (tenths of a second), START_RATIO where it starts, OPTION_1 the share of
// the cycle it is solid (percent).
class Blink final : public BlockKind {
 public:
  void Init(Block& b) const override {
    b.StartCycle();
    // A zero step places the box for the starting phase but leaves the opacity unchanged, as the
    // fade is scaled by the step.
    Update(b, 0);
  }

  void Update(Block& b, float deltaTime) const override {
    const float p = b.StepCycle(deltaTime);
    const float alpha = b.mSpriteRenderer ? b.GetOpacity() : 1.0f;
    // With ROOP_TIME 30 and OPTION_1 50 the box is in place while the phase is below 0.5, the
    // first 1.5 s of 3 s.
    if (p < b.OPTION_1 * 0.01f) {
      b.SetColliderOffsetX(0);
      if (alpha < 1) b.SetOpacity(std::min(1.0f, alpha + 5 * deltaTime));
    } else {
      b.SetColliderOffsetX(Block::OBJ_COLLIDER_ESCAPE_VALUE);
      if (alpha > 0) b.SetOpacity(std::max(0.0f, alpha - 5 * deltaTime));
    }
  }

  // A dashed band.
  BlockMarks Marks(const Block& b) const override {
    using Mark = BlockSpriteMaster::Mark;
    BlockMarks m;
    if (block_marks::Switches(b)) m.rim = Mark::BLINK_RIM, m.rimCut = Mark::BLINK_RIM_CUT, m.border = Mark::BLINK_RIM_BORDER;
    return m;
  }
};

constexpr LegendWord kWords[] = {LegendWord::Number("time", "ROOP_TIME"), LegendWord::Number("phase", "START_RATIO"),
                                 LegendWord::Number("solid", "OPTION_1")};
constexpr Assign kDefaults[] = {{"ROOP_TIME", 30}, {"OPTION_1", 50}};

}  // namespace

const BlockKindInfo& BlinkBlockKind() {
  static const Blink behaviour;
  static const BlockKindInfo info{BlockTypeId::BLINK, "blink", {kWords, kDefaults}, behaviour};
  return info;
}

}  // namespace gw
