#pragma once
// Every block kind, in id order (objects/block_kind.h).
#include <span>

#include "objects/block_kind.h"

namespace gw {

std::span<const BlockKindInfo* const> BlockKinds();
// The kind with the id; nothing for an id no kind has (such a block is plain ground).
const BlockKindInfo* FindBlockKind(int id);
// Whether a block of that id is fixed ground (BlockKindInfo::fixed); false for an id no kind has.
bool IsFixedBlock(int id);

}  // namespace gw
