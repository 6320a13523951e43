/*
 * Sets the camera's viewport, position and size. Awake finds the camera on the same object and
 * fits the viewport once; a later change of screen size needs resetAspet again. SetOffset stores
 * the shake offset, and SetZoomRatio adds it to the target point.
 */
#include "world/main_camera.h"

#include "engine/app.h"
#include "engine/object.h"

namespace gw {

void MainCamera::Awake() {
  mCamera = GetObject().GetComponent<engine::Camera>();
  resetAspet();
}

void MainCamera::resetAspet() {
  if (mCamera) mCamera->viewport = calcAspect(ASPECT_X, ASPECT_Y);
}

engine::Rect MainCamera::calcAspect(float width, float height, engine::Vec2 screen) {
  const float r = (screen.x / screen.y) / (width / height);
  // For 2:3 on a 1000 by 2000 screen r is 0.75, so the view starts at 0.125 and is 0.75 high.
  if (r <= 1.0f) return {0, (1 - r) / 2, 1, r};
  return {0, 0, 1, 1};
}

engine::Rect MainCamera::calcAspect(float width, float height) const {
  const engine::Vec2 screen = engine::App::HasCurrent() ? engine::App::Current().ScreenSize() : engine::Vec2{2, 3};
  return calcAspect(width, height, screen);
}

void MainCamera::SetZoomRatio(float targetX, float targetY, float ratio) {
  engine::Vec3 p = GetObject().GetLocalPosition();
  p.x = mOffsetX + targetX;
  p.y = mOffsetY + targetY;
  GetObject().SetLocalPosition(p);
  // Ratio 0 gives 10.5, 0.5 gives 7.25 and 1 gives 4.
  if (mCamera) mCamera->orthographicSize = MAX_SIZE - (MAX_SIZE - MIN_SIZE) * ratio;
}

void MainCamera::SetOffset(float offsetX, float offsetY) {
  mOffsetX = offsetX;
  mOffsetY = offsetY;
  // This drops the target of a zoom, so while zoomed in SetZoomRatio has to follow.
  engine::Vec3 p = GetObject().GetLocalPosition();
  p.x = offsetX;
  p.y = offsetY;
  GetObject().SetLocalPosition(p);
}

}  // namespace gw
