#include "objects/blocks/onoff.h"

#include "engine/object.h"
#include "objects/blocks/marks.h"

namespace gw {
namespace {

// ROOP_TIME the cycle (tenths of a second), START_RATIO where it starts, OPTION_1 the share of
// the cycle its box is on (percent).
class OnOff final : public BlockKind {
 public:
  void Init(Block& b) const override {
    b.StartCycle();
    Update(b, 0);
  }

  void Update(Block& b, float deltaTime) const override {
    const float p = b.StepCycle(deltaTime);
    const bool on = p < b.OPTION_1 * 0.01f;
    if (!b.OBJ_COLLIDER || b.OBJ_COLLIDER->IsActiveSelf() == on) return;
    b.OBJ_COLLIDER->SetActive(on);
    b.NoteBoxSwitched(on);
    // Whatever stands on the block as a stage object (a riding slime) goes with the box.
    const auto& children = b.GetObject().GetChildren();
    for (std::size_t i = 0; i < children.size(); ++i)
      if (auto* obj = children[i]->GetComponent<BaseObj>()) obj->SetObjEnable(on);
  }

  // It shows its own picture faintly, what it looks like while its box is off; the fill shows
  // it at full strength while the box is on.
  float PictureAlpha(const Block& /*b*/) const override { return Block::ONOFF_PICTURE_ALPHA; }
  bool IsWalkThrough(const Block& /*b*/) const override { return false; }

  // A thick band.
  BlockMarks Marks(const Block& b) const override {
    using Mark = BlockSpriteMaster::Mark;
    BlockMarks m;
    m.fill = true;
    if (block_marks::Switches(b)) m.rim = Mark::ONOFF_RIM, m.rimCut = Mark::ONOFF_RIM_CUT, m.border = Mark::ONOFF_RIM_BORDER;
    return m;
  }
};

constexpr LegendWord kWords[] = {LegendWord::Number("time", "ROOP_TIME"), LegendWord::Number("phase", "START_RATIO"),
                                 LegendWord::Number("on", "OPTION_1")};
constexpr Assign kDefaults[] = {{"ROOP_TIME", 30}, {"OPTION_1", 50}};

}  // namespace

const BlockKindInfo& OnOffBlockKind() {
  static const OnOff behaviour;
  static const BlockKindInfo info{BlockTypeId::ONOFF, "onoff", {kWords, kDefaults}, behaviour};
  return info;
}

}  // namespace gw
