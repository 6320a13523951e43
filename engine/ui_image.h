#pragma once
// An interface image: a sprite (or a flat rectangle without one) of `size` interface units,
// placed by its pivot at the object's position, tinted by material and colour.
#include "engine/color.h"
#include "engine/component.h"
#include "engine/material.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {

class UiImage : public ComponentOf<UiImage> {
 public:
  const Sprite* sprite = nullptr;
  Material* material = nullptr;
  Color color{1, 1, 1, 1};
  Vec2 size{10, 10};
  Vec2 pivot{0.5f, 0.5f};
  bool raycastTarget = true;  // catches touches (buttons, input masks)
  // Children are clipped to this image's rectangle (scroll views).
  bool clipsChildren = false;

  void SetOpacity(float a) { color.a = a; }
  Color FinalColor() const {
    const Color m = material ? material->color : Color{};
    return {m.r * color.r, m.g * color.g, m.b * color.b, m.a * color.a};
  }
  // The rectangle in the object's own frame.
  Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
};

}  // namespace engine
