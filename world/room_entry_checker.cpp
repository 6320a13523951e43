#include "world/room_entry_checker.h"

#include "engine/collider.h"
#include "engine/object.h"
#include "world/area_change_listener.h"
#include "world/room_manager.h"

namespace gw {

void RoomEntryChecker::RemapReferences(const engine::CloneMap& map) {
  // The world is reached through its interface; the copy map knows it by its component.
  if (auto* world = dynamic_cast<engine::Component*>(WORLD_MANAGER)) {
    map.Fix(world);
    if (auto* listener = dynamic_cast<AreaChangeListener*>(world)) WORLD_MANAGER = listener;
  }
}

void RoomEntryChecker::OnTriggerEnter(engine::Collider& other) {
  if (!WORLD_MANAGER || other.GetObject().GetTag() != "Room") return;
  engine::Object* parent = other.GetObject().GetParent();
  if (RoomManager* room = parent ? parent->GetComponent<RoomManager>() : nullptr) WORLD_MANAGER->ChangeArea(*room);
}

}  // namespace gw
