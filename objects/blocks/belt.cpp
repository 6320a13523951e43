#include "objects/blocks/belt.h"

#include "engine/sprite_renderer.h"
#include "objects/blocks/marks.h"

namespace gw {
namespace {

// OPTION_1 the slowness (hundredths: the picture's cycle is 1.3 s times it), START_RATIO where
// the picture starts; it runs along its longer side, the way reverse-x / reverse-y say. mTmp1
// and mTmp2 are the speeds the slime reads (units per second).
class Belt final : public BlockKind {
 public:
  void Init(Block& b) const override {
    if (b.OPTION_1 == 0) b.OPTION_1 = 1;
    b.ROOP_TIME = 13;
    const float a = b.OPTION_1 * 0.01f;
    b.mTotalRoopTime = 1.3f * a;
    b.mCurrentRoopTime = b.mTotalRoopTime * b.START_RATIO * 0.01f;
    if (b.mBaseWidth < b.mBaseHeight) {
      b.mTmp2 = 0.8f / a * b.SignY();
      b.mTmp1 = 0;
    } else {
      b.mTmp1 = 0.8f / a * b.SignX();
      b.mTmp2 = 0;
    }
    Update(b, 0);
  }

  // The belt sheet holds four frames per direction: 0-3 left, 4-7 right, 8-11 up, 12-15 down.
  void Update(Block& b, float deltaTime) const override {
    int group;
    if (b.mTmp1 > 0) group = 4;
    else if (b.mTmp1 < 0) group = 0;
    else if (b.mTmp2 > 0) group = 8;
    else if (b.mTmp2 < 0) group = 12;
    else return;
    const float p = b.StepCycle(deltaTime);
    const int frame = group + (p < 0.25f ? 0 : p < 0.5f ? 1 : p < 0.75f ? 2 : 3);
    if (b.mSpriteRenderer) b.mSpriteRenderer->sprite = BlockSpriteMaster::GetConveyorBeltSprite(frame);
  }
};

constexpr Choice kDirChoices[] = {
    {"right", {{{"FLG2_REVERSE_X", 0}, {"FLG3_REVERSE_Y", 0}}}, 2, 1},
    {"left", {{{"FLG2_REVERSE_X", 1}, {"FLG3_REVERSE_Y", 0}}}, 2, 1},
    {"up", {{{"FLG2_REVERSE_X", 0}, {"FLG3_REVERSE_Y", 0}}}, 2, 2},
    {"down", {{{"FLG2_REVERSE_X", 0}, {"FLG3_REVERSE_Y", 1}}}, 2, 2},
};
constexpr LegendWord kWords[] = {LegendWord::Number("phase", "START_RATIO"), LegendWord::Number("slowness", "OPTION_1"),
                                 LegendWord::Pick("dir", kDirChoices)};
constexpr Assign kDefaults[] = {{"ROOP_TIME", 13}, {"OPTION_1", 99}};

}  // namespace

const BlockKindInfo& BeltBlockKind() {
  static const Belt behaviour;
  static const BlockKindInfo info{BlockTypeId::CONVEYOR_BELT, "belt", {kWords, kDefaults}, behaviour, true};
  return info;
}

}  // namespace gw
