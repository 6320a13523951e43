/*
 * Finds a trap's description by a linear search through a fixed table. GetFileName falls back to
 * the first entry, so the table must not become empty.
 */
#include "objects/trap_registry.h"

#include "objects/trap_id.h"
#include "objects/traps/star.h"

namespace gw {

std::span<const TrapKindInfo* const> TrapKinds() {
  static const TrapKindInfo* const kinds[] = {
      &StarKind(),
  };
  return kinds;
}

const TrapKindInfo* FindTrapKind(int id) {
  for (const TrapKindInfo* k : TrapKinds())
    if (k->id == id) return k;
  return nullptr;
}

std::string_view TrapId::GetFileName(ID id) {
  const TrapKindInfo* kind = FindTrapKind(id);
  return kind ? kind->sheet : TrapKinds().front()->sheet;
}

}  // namespace gw
