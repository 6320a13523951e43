#pragma once
// A needle: a deadly spike that never moves. It shows a main and an accent picture of the
// same size and owns a trigger box tagged "Needle".
#include <string>
#include <string_view>

#include "objects/base_obj.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

namespace gw {

class Needle : public engine::ComponentOf<Needle, BaseObj> {
 public:
  // Template: the accent picture, drawn over the main picture.
  engine::SpriteRenderer* ACCENT_SPRITE_RENDERER = nullptr;
  // Template: the box object, a direct child tagged "Needle" holding a unit square.
  engine::Object* OBJ_COLLIDER = nullptr;
  engine::SpriteRenderer* mMainSpriteRenderer = nullptr;

  // Set up from a needle record, or from the template's pictures when the record is empty.
  void InitNeedle(std::string_view initCode);
  std::string CreateCode();

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void SubAwake() override;
};

}  // namespace gw
