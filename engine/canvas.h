#pragma once
// The root of an interface: its children are laid out in interface units on a canvas of
// `referenceWidth` x `referenceHeight` units centred on the screen, drawn over the world in
// hierarchy order.
#include "engine/component.h"
#include "engine/engine_config.h"
#include "engine/math.h"

namespace engine {

class Canvas : public ComponentOf<Canvas> {
 public:
  float referenceWidth = GetEngineConfig().canvasSize.x;
  float referenceHeight = GetEngineConfig().canvasSize.y;
  int sortingOrder = 0;

  // Interface units to screen pixels (screen y grows upwards, origin lower-left).
  Affine CanvasToScreen(Vec2 screenSize) const;
  Vec2 ScreenToCanvas(Vec2 screen, Vec2 screenSize) const;
};

}  // namespace engine
