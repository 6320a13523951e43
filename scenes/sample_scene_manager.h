#pragma once
// The driver of the developer's test scene: plain black, white and red colours, and every
// touch's position in world units and in screen pixels, one line per finger.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/input.h"
#include "scenes/base_scene_manager.h"

namespace engine {
class Camera;
struct Material;
class UiText;
}  // namespace engine

namespace gw {

class SampleSceneManager : public engine::ComponentOf<SampleSceneManager, BaseSceneManager> {
 public:
  engine::Material* OBJ_MATERIAL_BACK = nullptr;
  engine::Material* OBJ_MATERIAL_FRONT = nullptr;
  engine::Material* OBJ_MATERIAL_ACCENT = nullptr;
  engine::Material* UI_MATERIAL_BACK = nullptr;
  engine::Material* UI_MATERIAL_FRONT = nullptr;
  engine::Material* UI_MATERIAL_ACCENT = nullptr;
  engine::UiText* TXT_MSG = nullptr;

  // The text for these touches, seen through `camera` on a screen of `screenSize` pixels.
  static std::string BuildTouchText(const std::vector<engine::Touch>& touches, const engine::Camera* camera,
                                    engine::Vec2 screenSize);
  // A two-component vector as the platform writes it by default: "(x.x, y.y)".
  static std::string FormatVector(engine::Vec2 v);

  void RemapReferences(const engine::CloneMap& map) override { map.Fix(TXT_MSG); }

 protected:
  void SubStart() override;
  void SubUpdate(float deltaTime) override;

 private:
  // The scene's main camera: the one named "MainCamera", else the first.
  const engine::Camera* MainCamera() const;
};

}  // namespace gw
