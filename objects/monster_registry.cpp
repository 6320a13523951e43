/*
 * Gathers the monster kinds in one list and looks them up by id; picture sheets and behaviour are
 * both found through it.
 */
#include "objects/monster_registry.h"

#include "objects/monster_id.h"

#include "objects/monsters/bat.h"
#include "objects/monsters/cannon.h"
#include "objects/monsters/drill.h"
#include "objects/monsters/missile.h"
#include "objects/monsters/wisp.h"

namespace gw {

std::span<const MonsterKindInfo* const> MonsterKinds() {
  // The first entry also lends its sheet to ids without a kind, so changing which comes first
  // changes that picture.
  static const MonsterKindInfo* const kinds[] = {
      &BatKind(),
      &CannonKind(),
      &DrillKind(),
      &WispKind(),
      &MissileKind(),
  };
  return kinds;
}

std::string_view MonsterId::GetFileName(ID id) {
  const MonsterKindInfo* kind = FindMonsterKind(id);
  return kind ? kind->sheet : MonsterKinds().front()->sheet;
}

const MonsterKindInfo* FindMonsterKind(int id) {
  for (const MonsterKindInfo* k : MonsterKinds())
    if (k->id == id) return k;
  return nullptr;
}

}  // namespace gw
