/*
 * Runs the drill's tip out and in by a repeating clock. Init derives the mounting side, the cycle
 * length and the starting point from the options; Update advances the clock and moves the picture
 * one frame at a time towards out or in. The frame reached also decides whether the drill hurts.
 */
#include "objects/monsters/drill.h"

#include "core/my_gameobject_util.h"
#include "objects/monster_general.h"

namespace gw {
namespace {

class Drill final : public MonsterKind {
 public:
  // mTmpValue2: the cycle's length; mTmpValue1: the time into the cycle.
  void Init(MonsterGeneral& m) const override {
    m.ChangePic(0, false);
    m.SetAccentActive(true);
    m.ChangePic(0, true);
    // The range that is set tells the side the drill is mounted on.
    float deg = 0, bodyX = 0.5f, bodyY = 0;
    // The first range that is not 0 wins, floor before ceiling, left and right; with all at 0 the
    // drill stands as on a floor.
    if (m.MOVE_RANGE_BOTTOM != 0) {
      deg = 0, bodyX = 0.5f, bodyY = 0;
    } else if (m.MOVE_RANGE_TOP != 0) {
      deg = 180, bodyX = 0.5f, bodyY = 1;
    } else if (m.MOVE_RANGE_LEFT != 0) {
      deg = -90, bodyX = 0, bodyY = 0.5f;
    } else if (m.MOVE_RANGE_RIGHT != 0) {
      deg = 90, bodyX = 1, bodyY = 0.5f;
    }
    MyGameobjectUtil::SetLocalEulerZ(m.BODY_GROUP, deg);
    MyGameobjectUtil::SetLocalPositionXY(m.BODY_GROUP, bodyX, bodyY);
    m.mTmpValue2 = m.OPTION_1 * 0.1f;
    // The cycle is in tenths of a second and the phase in hundredths of the cycle: 20 and 25 give
    // 2 seconds, entered at 0.5.
    m.mTmpValue1 = m.mTmpValue2 * m.OPTION_2 * 0.01f;
  }

  void Update(MonsterGeneral& m, float deltaTime, bool /*parasite*/) const override {
    const float cycle = m.mTmpValue2;
    m.mTmpValue1 += deltaTime;
    if (m.mTmpValue1 >= cycle) {
      // Subtracting keeps the time past the end, so drills with equal cycles stay in step: 2.03 of
      // 2 goes on from 0.03.
      m.mTmpValue1 -= cycle;
      m.mPicChangeCount = 0;
    } else if (m.mPicChangeCount > 0) {
      return;
    }
    // Without a cycle the drill stays in. OPTION_3: the share of the cycle it is out.
    const bool extend = cycle > 0 && m.mTmpValue1 / cycle < m.OPTION_3 * 0.01f;
    if (extend) {
      // The frame stops at 3, so from fully in the tip needs four steps of the picture timer to
      // settle between 0 and 3 at most.
      if (m.mPicIndex <= 2) ++m.mPicIndex;
    } else if (m.mPicIndex > 0) {
      --m.mPicIndex;
    }
    m.mPicChangeCount = 0.1f;
    m.ChangePic(4 + m.mPicIndex, false);
    m.ChangePic(8 + m.mPicIndex, true);
    // HasDamage may have changed with the frame, and a slime already touching the box must be told
    // again.
    m.ReArmCollider();
  }

  bool HasDamage(const MonsterGeneral& m) const override { return m.mPicIndex == 2 || m.mPicIndex == 3; }
  bool IsAbleParasite(const MonsterGeneral& /*m*/) const override { return false; }
};

// Each mount sets all four ranges, because a leftover floor range would win in Init.
constexpr Choice kMountChoices[] = {
    {"floor", {{{"MOVE_RANGE_BOTTOM", 1}, {"MOVE_RANGE_TOP", 0}, {"MOVE_RANGE_LEFT", 0}, {"MOVE_RANGE_RIGHT", 0}}}, 4, 0},
    {"ceiling", {{{"MOVE_RANGE_BOTTOM", 0}, {"MOVE_RANGE_TOP", 1}, {"MOVE_RANGE_LEFT", 0}, {"MOVE_RANGE_RIGHT", 0}}}, 4, 0},
    {"left-wall", {{{"MOVE_RANGE_BOTTOM", 0}, {"MOVE_RANGE_TOP", 0}, {"MOVE_RANGE_LEFT", 1}, {"MOVE_RANGE_RIGHT", 0}}}, 4, 0},
    {"right-wall", {{{"MOVE_RANGE_BOTTOM", 0}, {"MOVE_RANGE_TOP", 0}, {"MOVE_RANGE_LEFT", 0}, {"MOVE_RANGE_RIGHT", 1}}}, 4, 0},
};
constexpr LegendWord kWords[] = {LegendWord::Number("cycle", "OPTION_1"), LegendWord::Number("phase", "OPTION_2"),
                                 LegendWord::Number("out", "OPTION_3"), LegendWord::Pick("mount", kMountChoices)};
constexpr Assign kDefaults[] = {{"MOVE_RANGE_BOTTOM", 1}, {"OPTION_1", 20}, {"OPTION_3", 50}};

}  // namespace

const MonsterKindInfo& DrillKind() {
  static const Drill behaviour;
  static const MonsterKindInfo info{MonsterId::DRILL, "drill", "drill", {kWords, kDefaults}, behaviour};
  return info;
}

}  // namespace gw
