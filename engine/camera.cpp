/*
 * Enters cameras in their scene's list while they are enabled and converts between world units and
 * screen pixels. Both directions use one matrix, so they stay each other's inverse.
 */
#include "engine/camera.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/scene.h"

namespace engine {

void Camera::OnEnable() {
  auto& list = GetObject().GetScene().mCameras;
  list.push_back(this);
  // Being stable, the sort leaves cameras of equal depth in the order they were enabled.
  std::stable_sort(list.begin(), list.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
}

void Camera::OnDisable() {
  auto& list = GetObject().GetScene().mCameras;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Affine Camera::WorldToScreenMatrix(Vec2 screen) const {
  const Vec2 pos = GetObject().GetWorldPosition();
  const float vw = viewport.w * screen.x, vh = viewport.h * screen.y;
  const float vx = viewport.x * screen.x, vy = viewport.y * screen.y;
  // Pixels per unit: a viewport 720 pixels high with size 5 gives 72. Both axes use it, so the
  // visible width follows from the viewport's shape. The size must not be zero.
  const float ppu = vh / (2.0f * orthographicSize);
  // world -> viewport centre -> screen
  return {ppu, 0, 0, ppu, vx + vw * 0.5f - pos.x * ppu, vy + vh * 0.5f - pos.y * ppu};
}

Vec2 Camera::WorldToScreen(Vec2 world, Vec2 screen) const { return WorldToScreenMatrix(screen).Apply(world); }
Vec2 Camera::ScreenToWorld(Vec2 s, Vec2 screen) const { return WorldToScreenMatrix(screen).Inverse().Apply(s); }

}  // namespace engine
