#pragma once
// The full-screen transition over the play and the menus: sliding doors, stripes, or a wall
// from the top or the bottom, each driven by one number from 0 (open) to 1 (closed). With
// reduced motion every kind is a plain fade of the whole screen, at the same pace; the closed
// doors still draw their tremble from the random numbers, so that the numbers drawn later
// are the same either way.
#include "engine/component.h"
#include "present/game_context.h"

namespace engine {
class Object;
class UiImage;
}  // namespace engine

namespace gw {

class CurtainPanel : public engine::ComponentOf<CurtainPanel>, public UsesGameContext {
 public:
  // The kind's names match the pieces' fields, so the kinds live in a scoped enumeration.
  enum class TYPE { ZERO = 0, BLOCK_DOOR = 1, STRIPE = 2, WALL_TOP = 3, WALL_BOTTOM = 4 };
  static constexpr float CURTAIN_WIDTH = 160.0f;
  static constexpr float THRESHOLD = 0.6f;

  engine::Object* BLOCK_DOOR_LEFT = nullptr;
  engine::Object* BLOCK_DOOR_RIGHT = nullptr;
  engine::Object* STRIPE_LEFT = nullptr;
  engine::Object* STRIPE_RIGHT = nullptr;
  engine::Object* WALL_TOP = nullptr;
  engine::Object* WALL_BOTTOM = nullptr;
  // The full-screen fade that stands in for every kind with reduced motion.
  engine::UiImage* FADE = nullptr;
  TYPE mType = TYPE::ZERO;
  bool mFading = false;

  void ChangeType(TYPE type, float initRatio);
  void UpdateCurtain(float ratio);

  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace gw
