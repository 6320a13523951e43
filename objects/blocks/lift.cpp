#include "objects/blocks/lift.h"

#include <algorithm>
#include <string>

#include "engine/object.h"
#include "objects/blocks/marks.h"

namespace gw {
namespace {

const std::string& RiderName() {
  static const std::string name = "UnitSlime";
  return name;
}

// ROOP_TIME the trip out (tenths of a second), START_RATIO the delay before it leaves (tenths
// of a second), OPTION_1 and OPTION_2 the travel, OPTION_3 how long it lingers out there; mTmp1
// the lingering left, mTmp2 the delay left.
class Lift final : public BlockKind {
 public:
  void Init(Block& b) const override {
    b.mTotalRoopTime = b.ROOP_TIME * 0.1f;
    b.mCurrentRoopTime = 0;
    b.mTmp2 = b.START_RATIO * 0.1f;
    Update(b, 0);
  }

  void Update(Block& b, float deltaTime) const override {
    const bool ridden = b.GetObject().FindChild(RiderName()) != nullptr;
    if (ridden) {
      if (b.mTmp2 > 0) {
        b.mTmp2 = std::max(0.0f, b.mTmp2 - deltaTime);
        if (b.mCurrentRoopTime > 0) b.mCurrentRoopTime = std::max(0.0f, b.mCurrentRoopTime - deltaTime);
      } else {
        b.mCurrentRoopTime = std::min(b.mTotalRoopTime, b.mCurrentRoopTime + deltaTime);
        b.mTmp1 = b.OPTION_3 * 0.1f;
      }
    } else if (b.mTmp1 > 0) {
      b.mTmp1 = std::max(0.0f, b.mTmp1 - deltaTime);
      b.mCurrentRoopTime = std::min(b.mTotalRoopTime, b.mCurrentRoopTime + deltaTime);
    } else {
      b.mCurrentRoopTime = std::max(0.0f, b.mCurrentRoopTime - deltaTime);
      b.mTmp2 = b.START_RATIO * 0.1f;
    }
    const float p = b.mTotalRoopTime > 0 ? b.mCurrentRoopTime / b.mTotalRoopTime : 0.0f;
    b.SetPosXY(b.BASE_POS_X + b.SignX() * p * b.OPTION_1, b.BASE_POS_Y + b.SignY() * p * b.OPTION_2);
  }

  // Rails, and an arrow the way it goes.
  BlockMarks Marks(const Block& b) const override {
    using Mark = BlockSpriteMaster::Mark;
    const int dir = b.GetLiftArrowDirection();
    if (dir < 0) return {};
    BlockMarks m = block_marks::Moving();
    m.sign = Mark::ARROW + dir, m.signCut = Mark::ARROW_CUT + dir;
    return m;
  }
};

constexpr LegendWord kWords[] = {
    LegendWord::Number("time", "ROOP_TIME"), LegendWord::Number("delay", "START_RATIO"),
    LegendWord::Signed("dx", "OPTION_1", "FLG2_REVERSE_X"), LegendWord::Signed("dy", "OPTION_2", "FLG3_REVERSE_Y"),
    LegendWord::Number("linger", "OPTION_3")};
constexpr Assign kDefaults[] = {{"ROOP_TIME", 20}};

}  // namespace

const BlockKindInfo& LiftBlockKind() {
  static const Lift behaviour;
  static const BlockKindInfo info{BlockTypeId::LIFT, "lift", {kWords, kDefaults}, behaviour};
  return info;
}

}  // namespace gw
