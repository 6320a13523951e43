#pragma once
// The missile: waits, is born, flies to the end of its range and explodes; it can be ridden in
// flight.
#include "objects/monster_kind.h"

namespace gw {

const MonsterKindInfo& MissileKind();

}  // namespace gw
