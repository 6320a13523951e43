#pragma once
// Blinking: the box jumps away and back, the picture fades over 0.2 s.
#include "objects/block_kind.h"
#include "objects/block_type_id.h"

namespace gw {

const BlockKindInfo& BlinkBlockKind();

}  // namespace gw
