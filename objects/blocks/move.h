#pragma once
// Back and forth at constant speed along (dx, dy), with a rest at each end.
#include "objects/block_kind.h"
#include "objects/block_type_id.h"

namespace gw {

const BlockKindInfo& MoveBlockKind();

}  // namespace gw
