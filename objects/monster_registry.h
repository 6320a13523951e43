#pragma once
// Every monster kind, in id order (objects/monster_kind.h).
#include <span>

#include "objects/monster_kind.h"

namespace gw {

std::span<const MonsterKindInfo* const> MonsterKinds();
// The kind with the id; nothing for an id no kind has (such a monster shows the first kind's
// picture and does nothing).
const MonsterKindInfo* FindMonsterKind(int id);

}  // namespace gw
