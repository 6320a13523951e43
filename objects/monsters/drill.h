#pragma once
// The drill: a tip that runs out of a wall, floor or ceiling and back in over its cycle; it hurts
// while far out and cannot be taken over.
#include "objects/monster_kind.h"

namespace gw {

const MonsterKindInfo& DrillKind();

}  // namespace gw
