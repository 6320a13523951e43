/*
 * Puts the special picture that a block's OPTION_1 names on its renderer at set-up, and leaves the
 * block's present picture alone when the lookup or the renderer yields nothing.
 */
#include "objects/blocks/special.h"

#include "engine/sprite_renderer.h"
#include "objects/blocks/marks.h"

namespace gw {
namespace {

// OPTION_1 the number of the special picture (Sprites/SpecialBlock/).
class Special final : public BlockKind {
 public:
  void Init(Block& b) const override {
    const engine::Sprite* special = BlockSpriteMaster::GetSpecialSprite(b.OPTION_1);
    if (special && b.mSpriteRenderer) {
      b.mSpriteRenderer->sprite = special;
      b.mSpriteRenderer->tiled = false;  // drawn for the block's whole size
    }
  }
};

// The stage legend's words for OPTION_1: "door" stands for 4, so the numbers must match the
// picture numbers.
constexpr NamedValue kPictureNames[] = {
    {"sign", 0}, {"tree", 1}, {"pillar", 2}, {"well", 3},
    {"door", 4}, {"statue", 5}, {"fence", 6}, {"lamp", 7},
};
constexpr LegendWord kWords[] = {LegendWord::Number("picture", "OPTION_1", kPictureNames)};

}  // namespace

const BlockKindInfo& SpecialBlockKind() {
  static const Special behaviour;
  static const BlockKindInfo info{BlockTypeId::SPECIAL, "special", {kWords, {}}, behaviour, true};
  return info;
}

}  // namespace gw
