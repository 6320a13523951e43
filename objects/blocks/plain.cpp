/*
 * Describes plain ground with BlockKind's own defaults and no legend words, marked as fixed.
 */
#include "objects/blocks/plain.h"

#include "objects/block_type_id.h"

namespace gw {

const BlockKindInfo& PlainBlockKind() {
  static const BlockKind behaviour;
  static const BlockKindInfo info{BlockTypeId::NORMAL, "block", {}, behaviour, true};
  return info;
}

}  // namespace gw
