#pragma once
// Interface pieces the scenes of this folder share: a picture of the button sheet drawn as a
// nine-slice (its 8-pixel borders keep their size, the middle stretches) and a button made of
// one, with a centred label that sinks while the button is held.
#include <string>

#include "engine/math.h"

namespace engine {
struct Material;
class Object;
class Scene;
class UiButton;
class UiText;
}  // namespace engine

namespace gw {

// Cell `cell` of "Sprites/UI/button" as nine images under a new object at `pos`, covering
// `size` units; the borders are drawn `border` units wide. The images take no touches.
engine::Object* BuildNineSlice(engine::Scene& scene, engine::Object* parent, const std::string& name, engine::Vec2 pos,
                               engine::Vec2 size, int cell, float border, engine::Material* material);

struct FramedButton {
  engine::UiButton* button = nullptr;
  engine::UiText* label = nullptr;
};

// A raised button (cell 2) of `size` units at `pos` in the face material, its label in the ink
// material. The button's own image (its hit area) is transparent.
FramedButton BuildFramedButton(engine::Scene& scene, engine::Object* parent, const std::string& name,
                               engine::Vec2 pos, engine::Vec2 size, engine::Material* face, engine::Material* ink,
                               float fontSize, const std::string& text);

}  // namespace gw
