#pragma once
// A lift: moves out while ridden, lingers, comes home.
#include "objects/block_kind.h"
#include "objects/block_type_id.h"

namespace gw {

const BlockKindInfo& LiftBlockKind();

}  // namespace gw
