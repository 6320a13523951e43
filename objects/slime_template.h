#pragma once
// Builds the slime's object: its picture inside a body group that turns and mirrors, and its
// twelve sensors laid out around the unit square it occupies.
namespace engine {
class Scene;
class Object;
}  // namespace engine

namespace gw {

class UnitSlime;
class AreaChangeListener;
class WorldManager;

// The slime under `parent`, reporting to `world`; the room sensor tells `areaListener`.
UnitSlime* BuildUnitSlime(engine::Scene& scene, engine::Object* parent, WorldManager* world,
                          AreaChangeListener* areaListener);

}  // namespace gw
