#pragma once
// The bat: roams left and right, rises when free and sinks with the slime inside.
#include "objects/monster_kind.h"

namespace gw {

const MonsterKindInfo& BatKind();

}  // namespace gw
