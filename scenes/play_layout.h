#pragma once
// The play part of the game scene: the main camera, the world object with its twelve rooms and
// the shared pools, the slime, the star pop, the death burst, the HUD and the curtain.
namespace engine {
class Scene;
class Camera;
}  // namespace engine

namespace gw {

class WorldManager;
class MainCamera;
class Pad;
class CurtainPanel;
class UnitSlime;
class WorldHooks;

struct PlayParts {
  engine::Camera* camera = nullptr;
  MainCamera* mainCamera = nullptr;
  WorldManager* world = nullptr;
  UnitSlime* slime = nullptr;
  Pad* pad = nullptr;
  CurtainPanel* curtain = nullptr;
};

// Lays out the play; `hooks` is the world's port to the menus (may be set later).
PlayParts BuildPlay(engine::Scene& scene, WorldHooks* hooks);

// Where the centre room's lower-left corner stands in the world, so that the room fills the
// width of the resting view, leaves 3.5 units above it for the advertising banner and the stage
// label, and 2.5 units below it for the pad.
inline constexpr float kWorldOriginX = -7.0f;
inline constexpr float kWorldOriginY = -8.0f;

}  // namespace gw
