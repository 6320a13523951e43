#pragma once
// The sensor that travels with the slime and tells the world which room it has entered: the
// begin of an overlap with a box tagged "Room" whose parent carries a RoomManager.
#include "engine/component.h"

namespace engine {
class Collider;
}

namespace gw {

class AreaChangeListener;

class RoomEntryChecker : public engine::ComponentOf<RoomEntryChecker> {
 public:
  AreaChangeListener* WORLD_MANAGER = nullptr;

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace gw
