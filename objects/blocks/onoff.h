#pragma once
// A box that switches on and off; what rides it goes with the box.
#include "objects/block_kind.h"
#include "objects/block_type_id.h"

namespace gw {

const BlockKindInfo& OnOffBlockKind();

}  // namespace gw
