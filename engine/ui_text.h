#pragma once
// An interface text, drawn with the system font in lines separated by "\r\n" or "\n",
// aligned inside a box of `size` units placed by its pivot.
#include <string>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/material.h"
#include "engine/math.h"

namespace engine {

class UiText : public ComponentOf<UiText> {
 public:
  enum class Align { Left, Center, Right };

  std::string text;
  float fontSize = 8.0f;  // height of a line in interface units
  Material* material = nullptr;
  Color color{1, 1, 1, 1};
  Vec2 size{160, 10};
  Vec2 pivot{0.5f, 0.5f};
  Align align = Align::Center;
  float lineSpacing = 1.25f;

  void SetText(std::string t) { text = std::move(t); }
  Color FinalColor() const {
    const Color m = material ? material->color : Color{};
    return {m.r * color.r, m.g * color.g, m.b * color.b, m.a * color.a};
  }
  Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
};

}  // namespace engine
