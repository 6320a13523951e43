#pragma once
// The background camera: cleared with the back colour of the current colour set.
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/object.h"

namespace gw {

class BackCamera : public engine::ComponentOf<BackCamera> {
 public:
  void SetBackCameraColor(const engine::Color& color) {
    if (auto* cam = GetObject().GetComponent<engine::Camera>()) cam->clearColor = color;
  }
};

}  // namespace gw
