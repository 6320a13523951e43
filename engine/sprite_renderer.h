#pragma once
// Draws a sprite in the world, stretched over its draw size (in units), tinted by its
// material's colour times its own colour. The pivot is the point of the picture, as a
// fraction of its size, that sits at the object's origin; (0, 0) is the lower-left corner.
#include "engine/color.h"
#include "engine/component.h"
#include "engine/material.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {

class SpriteRenderer : public ComponentOf<SpriteRenderer> {
 public:
  const Sprite* sprite = nullptr;
  Material* material = nullptr;
  Color color{1, 1, 1, 1};
  Vec2 drawSize{1, 1};
  Vec2 pivot{0, 0};
  int sortingOrder = 0;
  unsigned layer = 1;
  // Tiled: the picture repeats at one unit per cell across the draw size instead of
  // stretching (blocks larger than one unit).
  bool tiled = false;
  // Sliced (when above 0; wins over tiled): the picture is a frame whose corners are this
  // many pixels square. The corners sit at the corners of the draw size, unstretched; the
  // pieces between them repeat along the sides (and over the middle) at the picture's own
  // scale, the last repeat cut short. A frame of any size keeps its lines and dashes.
  int sliceBorder = 0;

  void SetSprite(const Sprite* s) { sprite = s; }
  // The draw size matches the picture's own size at 22 pixels per unit.
  void FitDrawSizeToSprite() {
    if (sprite) drawSize = {sprite->w / kPixelsPerUnit, sprite->h / kPixelsPerUnit};
  }
  Color FinalColor() const {
    const Color m = material ? material->color : Color{};
    return {m.r * color.r, m.g * color.g, m.b * color.b, m.a * color.a};
  }
};

}  // namespace engine
