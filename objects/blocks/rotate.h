#pragma once
// On a circle, each offset limited to one side or none if asked.
#include "objects/block_kind.h"
#include "objects/block_type_id.h"

namespace gw {

const BlockKindInfo& RotateBlockKind();

}  // namespace gw
