/*
 * Fits the whole canvas into the screen with one scale for both axes, its origin at the screen's
 * centre.
 */
#include "engine/canvas.h"

#include <algorithm>

namespace engine {

Affine Canvas::CanvasToScreen(Vec2 screen) const {
  // A 1000 x 500 canvas on a 2000 x 800 screen gets 1.6, the smaller of 2 and 1.6.
  const float s = std::min(screen.x / referenceWidth, screen.y / referenceHeight);
  return {s, 0, 0, s, screen.x * 0.5f, screen.y * 0.5f};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen, Vec2 size) const { return CanvasToScreen(size).Inverse().Apply(screen); }

}  // namespace engine
