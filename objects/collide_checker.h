#pragma once
// A sensor on one of the slime's trigger boxes. A BLOCK sensor remembers the block box it
// touches (the slime polls it); NEEDLE and TRAP sensors tell the slime at once when a contact
// with a needle, flag, monster or star trap begins.
#include "engine/component.h"

namespace engine {
class Collider;
}

namespace gw {

class Block;
class SlimeContacts;

class CollideChecker : public engine::ComponentOf<CollideChecker> {
 public:
  enum TYPE { ZERO = 0, BLOCK = 1, NEEDLE = 2, TRAP = 3, NUM = 4 };

  TYPE CHECK_TARGET = ZERO;
  // The slime to tell; needed by NEEDLE and TRAP sensors.
  SlimeContacts* UNIT_SLIME = nullptr;
  // The block box remembered by a BLOCK sensor.
  engine::Collider* mBlockCollider = nullptr;

  bool IsCollideBlock() const { return mBlockCollider != nullptr; }
  // The Block on the remembered box's parent, or nullptr.
  Block* GetCollideBlock() const;

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void OnEnable() override { mBlockCollider = nullptr; }
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace gw
