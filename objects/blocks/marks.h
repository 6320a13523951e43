#pragma once
// Marks that several block kinds share.
#include "objects/block.h"
#include "objects/block_kind.h"
#include "objects/block_sprite_master.h"

namespace gw::block_marks {

// Two rails round a block that moves.
inline BlockMarks Moving() {
  using Mark = BlockSpriteMaster::Mark;
  BlockMarks m;
  m.rim = Mark::MOVE_RIM, m.rimCut = Mark::MOVE_RIM_CUT, m.border = Mark::MOVE_RIM_BORDER;
  return m;
}

// Only a kind that really moves or switches is marked; frozen ones look like what they are.
inline bool Cycles(const Block& b) { return b.ROOP_TIME > 0; }
inline bool Switches(const Block& b) { return Cycles(b) && b.OPTION_1 > 0 && b.OPTION_1 < 100; }

}  // namespace gw::block_marks
