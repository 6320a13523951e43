/*
 * Gathers the kinds' descriptions into one table, which the lookup by id scans and the
 * fixed-ground test builds on; a kind left out of the table is never found.
 */
#include "objects/block_registry.h"

#include "objects/blocks/belt.h"
#include "objects/blocks/blink.h"
#include "objects/blocks/lift.h"
#include "objects/blocks/move.h"
#include "objects/blocks/onoff.h"
#include "objects/blocks/plain.h"
#include "objects/blocks/rotate.h"
#include "objects/blocks/special.h"

namespace gw {

// The array is static, so the returned span stays valid after the call.
std::span<const BlockKindInfo* const> BlockKinds() {
  static const BlockKindInfo* const kinds[] = {
      &PlainBlockKind(),
      &MoveBlockKind(),
      &RotateBlockKind(),
      &BlinkBlockKind(),
      &LiftBlockKind(),
      &BeltBlockKind(),
      &SpecialBlockKind(),
      &OnOffBlockKind(),
  };
  return kinds;
}

const BlockKindInfo* FindBlockKind(int id) {
  for (const BlockKindInfo* k : BlockKinds())
    if (k->id == id) return k;
  return nullptr;
}

bool IsFixedBlock(int id) {
  const BlockKindInfo* kind = FindBlockKind(id);
  return kind && kind->fixed;
}

}  // namespace gw
