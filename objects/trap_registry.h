#pragma once
// Every star trap kind, in id order (objects/trap_kind.h).
#include <span>

#include "objects/trap_kind.h"

namespace gw {

std::span<const TrapKindInfo* const> TrapKinds();
// The kind with the id; nothing for an id no kind has (such a trap shows the first kind's
// picture and stands still).
const TrapKindInfo* FindTrapKind(int id);

}  // namespace gw
