#pragma once
// A short burst of small pictures flying out from the object's position and fading: made of
// child objects created once and reused for every burst.
#include <vector>

#include "engine/component.h"
#include "engine/material.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {

class SpriteRenderer;

class ParticleBurst : public ComponentOf<ParticleBurst> {
 public:
  ParticleBurst() { SetWantsUpdate(true); }
  ParticleBurst(const ParticleBurst& o);
  // The whole state, the particles made so far included.
  ParticleBurst& operator=(const ParticleBurst&) = default;

  const Sprite* sprite = nullptr;
  Material* material = nullptr;
  int count = 12;
  float lifeTime = 0.5f;
  float speed = 5.0f;
  float size = 0.3f;
  int sortingOrder = 50;

  void Play();
  bool IsPlaying() const { return mLeft > 0; }

 protected:
  void Update(float deltaTime) override;

 private:
  struct Particle {
    SpriteRenderer* renderer;
    Vec2 velocity;
  };
  std::vector<Particle> mParticles;
  float mLeft = 0;
};

}  // namespace engine
