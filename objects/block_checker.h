#pragma once
// A marker on a block's box object; it has no behaviour.
#include "engine/component.h"

namespace gw {

class BlockChecker : public engine::ComponentOf<BlockChecker> {
 protected:
  void Start() override {}
  void Update(float /*deltaTime*/) override {}
};

}  // namespace gw
