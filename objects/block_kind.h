#pragma once
// One kind of block. Block holds the fields of every kind (the record's, the cycle, the kind's
// two values) and hands each step to the behaviour of the kind its BLOCK_TYPE names; a kind's
// whole description (id, stage source word, legend words, behaviour) is one BlockKindInfo in
// its own file under objects/blocks/, listed in objects/block_registry.cpp.
#include <string_view>

#include "stage/legend_words.h"

namespace gw {

class Block;

// The marks over a block that tell its kind from plain ground (cells of the block sheet,
// BlockSpriteMaster::Mark; -1 for none).
struct BlockMarks {
  int rim = -1, rimCut = -1, border = 0;  // a frame drawn sliced over the whole block
  int sign = -1, signCut = -1;            // a sign at its middle
  bool fill = false;                      // its picture at full strength over its faint one
};

class BlockKind {
 public:
  virtual ~BlockKind() = default;
  // After the set-up every kind shares (no cycle, full opacity, a tiled picture).
  virtual void Init(Block& /*b*/) const {}
  // Every frame while it has a cycle, and with a zero step to put it in its starting pose.
  virtual void Update(Block& /*b*/, float /*deltaTime*/) const {}
  // How strongly its picture is drawn, and whether the slime passes in front of it.
  virtual float PictureAlpha(const Block& b) const;
  virtual bool IsWalkThrough(const Block& b) const;
  virtual BlockMarks Marks(const Block& /*b*/) const { return {}; }
};

struct BlockKindInfo {
  int id;                 // BLOCK_TYPE in room codes
  std::string_view word;  // the stage source's word for it ("move")
  LegendSpec legend;      // its own legend words and defaults (every block also takes sprite,
                          // skeleton, reverse-x, reverse-y)
  const BlockKind& behaviour;
  // Its box stands where it is for ever: it neither moves nor switches (the tools' maps of a
  // room count it as solid ground).
  bool fixed = false;
};

}  // namespace gw
