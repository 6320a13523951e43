#pragma once
// An orthographic camera: shows `orthographicSize` units above and below its position,
// inside its viewport (fractions of the screen), after clearing it with its clear colour.
#include "engine/color.h"
#include "engine/component.h"
#include "engine/material.h"
#include "engine/math.h"

namespace engine {

class Camera : public ComponentOf<Camera> {
 public:
  float orthographicSize = 5.0f;
  Rect viewport{0, 0, 1, 1};
  Color clearColor{0, 0, 0, 1};
  // When set, the camera clears with this material's colour instead.
  const Material* clearMaterial = nullptr;
  bool clears = true;
  int depth = 0;
  unsigned cullingMask = ~0u;  // layers of sprites this camera draws

  // Screen pixels have their origin at the lower left, like the engine's touches.
  Vec2 ScreenToWorld(Vec2 screen, Vec2 screenSize) const;
  Vec2 WorldToScreen(Vec2 world, Vec2 screenSize) const;
  // The camera's world-to-screen transform (screen y grows upwards).
  Affine WorldToScreenMatrix(Vec2 screenSize) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
