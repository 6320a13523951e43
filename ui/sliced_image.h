#pragma once
// A picture cut in nine (corners, edges, middle) so that panels and buttons of any size keep
// round corners: the corners keep their size, the edges stretch along their edge, the middle
// both ways. The nine pieces are child images that share the material and colour set here.
// See-through, the picture is drawn whole instead (stretched): pieces that meet or overlap
// would show their seams through each other.
#include "engine/color.h"
#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class Scene;
class Object;
class UiImage;
struct Material;
struct Sprite;
}  // namespace engine

namespace gw {

class SlicedImage : public engine::ComponentOf<SlicedImage> {
 public:
  // Makes the nine pieces under `object` for `sprite` with `borderPx` pixels of border on
  // every side, drawn `unitsPerPixel` interface units per picture pixel.
  static SlicedImage* Create(engine::Object* object, const engine::Sprite* sprite, int borderPx,
                             float unitsPerPixel, engine::Vec2 size, engine::Material* material);

  void SetSize(engine::Vec2 size);
  engine::Vec2 GetSize() const { return mSize; }
  void SetColor(engine::Color color);
  engine::Color GetColor() const { return mColor; }
  void SetOpacity(float opacity);
  void SetMaterial(engine::Material* material);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void Layout();

  engine::UiImage* mPart[9] = {};
  const engine::Sprite* mWhole = nullptr;
  const engine::Sprite* mMiddle = nullptr;
  engine::Vec2 mSize{};
  float mBorder = 0;  // interface units
  engine::Color mColor{1, 1, 1, 1};
};

}  // namespace gw
