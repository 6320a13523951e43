#pragma once
// The cannon: patrols with a pause at each end; steered while the slime is inside, and fires it
// out straight up or slanted.
#include "objects/monster_kind.h"

namespace gw {

const MonsterKindInfo& CannonKind();

}  // namespace gw
