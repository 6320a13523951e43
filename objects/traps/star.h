#pragma once
// The star: sparkles where it stands until the slime takes it.
#include "objects/trap_kind.h"

namespace gw {

const TrapKindInfo& StarKind();

}  // namespace gw
