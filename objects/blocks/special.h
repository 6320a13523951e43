#pragma once
// A special picture drawn over the block's whole size.
#include "objects/block_kind.h"
#include "objects/block_type_id.h"

namespace gw {

const BlockKindInfo& SpecialBlockKind();

}  // namespace gw
