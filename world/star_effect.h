#pragma once
// The short pop of a star where a star was taken and above the goal flag. Runs on the
// engine's frame time, so it goes on during pauses and skipped frames.
#include "engine/component.h"

namespace engine {
class SpriteRenderer;
}

namespace gw {

class StarEffect : public engine::ComponentOf<StarEffect> {
 public:
  static constexpr float ACTION_TIME = 0.6f;

  StarEffect() { SetWantsUpdate(true); }

  engine::SpriteRenderer* SPRITE_STAR = nullptr;
  float mActionCount = 0.0f;

  void PlayEffect();
  void Step(float deltaTime);

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Update(float deltaTime) override { Step(deltaTime); }
};

}  // namespace gw
