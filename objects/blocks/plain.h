#pragma once
// Plain ground: a solid rectangle (or, with skeleton, scenery the slime passes in front of).
#include "objects/block_kind.h"
#include "objects/block_type_id.h"

namespace gw {

const BlockKindInfo& PlainBlockKind();

}  // namespace gw
