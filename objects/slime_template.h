#pragma once
// Builds the slime's object: its picture inside a body group that turns and mirrors, and its
// twelve sensors laid out around the unit square it occupies.
namespace engine {
class Scene;
class Object;
}  // namespace engine

namespace gw {

class UnitSlime;
class SlimeWorldListener;

// The slime under `parent`, reporting to `world`. Its room sensor ("ChkRoom", a point box at
// its centre) gets the component that tells the world which room it enters from the layout,
// since that component belongs to the world.
UnitSlime* BuildUnitSlime(engine::Scene& scene, engine::Object* parent, SlimeWorldListener* world);

}  // namespace gw
