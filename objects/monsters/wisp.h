#pragma once
// The wisp: rests, then jumps between home and its far point and attacks for a moment.
#include "objects/monster_kind.h"

namespace gw {

const MonsterKindInfo& WispKind();

}  // namespace gw
