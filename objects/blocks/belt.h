#pragma once
// A conveyor belt: only the picture moves; the slime reads its speeds.
#include "objects/block_kind.h"
#include "objects/block_type_id.h"

namespace gw {

const BlockKindInfo& BeltBlockKind();

}  // namespace gw
