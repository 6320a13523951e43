/*
 * Throws a pool of child sprites outward, then lets them fall and fade until a timer runs out.
 * Play grows the pool to count, aims the particles and sets mLeft; Update moves them while mLeft
 * is positive and switches them off on the step that uses it up.
 */
#include "engine/particle_burst.h"

#include <cmath>

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"

namespace engine {

// The particle list and timer are not copied, because the list points at the original's renderers;
// the copy fills its own in Play.
ParticleBurst::ParticleBurst(const ParticleBurst& o)
    : ComponentOf<ParticleBurst>(o), sprite(o.sprite), material(o.material), count(o.count), lifeTime(o.lifeTime),
      speed(o.speed), size(o.size), sortingOrder(o.sortingOrder) {}

void ParticleBurst::Play() {
  Object& self = GetObject();
  while (static_cast<int>(mParticles.size()) < count) {
    Object* o = self.GetScene().CreateObject("Particle", &self);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    r->material = material;
    r->drawSize = {size, size};
    r->pivot = {0.5f, 0.5f};
    r->sortingOrder = sortingOrder;
    mParticles.push_back({r, {}});
  }
  // Evenly spread directions with a fixed twist, so every burst looks alike and stays
  // reproducible.
  for (int i = 0; i < count; ++i) {
    // With count 12 a step is 30 degrees: particles 0 to 3 leave at 0, 37.5, 75 and 90.
    const float a = (i + 0.25f * (i % 3)) * 6.2831853f / count;
    const float v = speed * (0.6f + 0.4f * ((i * 7) % 5) / 4.0f);
    Particle& p = mParticles[i];
    p.velocity = {std::cos(a) * v, std::sin(a) * v};
    p.renderer->GetObject().SetLocalPosition({0, 0, 0});
    p.renderer->GetObject().SetActive(true);
    p.renderer->color.a = 1;
  }
  mLeft = lifeTime;
}

void ParticleBurst::Update(float dt) {
  if (mLeft <= 0) return;
  mLeft -= dt;
  const float alpha = mLeft > 0 ? mLeft / lifeTime : 0;
  for (Particle& p : mParticles) {
    Object& o = p.renderer->GetObject();
    Vec3 pos = o.GetLocalPosition();
    pos.x += p.velocity.x * dt;
    pos.y += p.velocity.y * dt;
    p.velocity.y -= 10.0f * dt;
    o.SetLocalPosition(pos);
    p.renderer->color.a = alpha;
    if (mLeft <= 0) o.SetActive(false);
  }
}

}  // namespace engine
