#pragma once
// The camera of the play: keeps a 2:3 view (bars above and below on taller screens), zooms
// onto a point and back, and carries the offset of a screen shake.
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/math.h"

namespace gw {

class MainCamera : public engine::ComponentOf<MainCamera> {
 public:
  static constexpr float MIN_SIZE = 4.0f;
  static constexpr float MAX_SIZE = 10.5f;

  engine::Camera* mCamera = nullptr;
  float ASPECT_X = 2.0f;
  float ASPECT_Y = 3.0f;
  float mOffsetX = 0.0f;
  float mOffsetY = 0.0f;

  void resetAspet();
  // Viewport rectangle (fractions) for a target aspect on a screen of the given pixels.
  static engine::Rect calcAspect(float width, float height, engine::Vec2 screen);
  engine::Rect calcAspect(float width, float height) const;
  void SetZoomRatio(float targetX, float targetY, float ratio);
  void SetOffset(float offsetX, float offsetY);

  void RemapReferences(const engine::CloneMap& map) override { map.Fix(mCamera); }

 protected:
  void Awake() override;
};

}  // namespace gw
