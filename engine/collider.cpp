/*
 * Keeps trigger boxes registered with their scene while they are enabled and works out their world
 * bounds on demand. The scene's list is ordered by report key, then by creation.
 */
#include "engine/collider.h"

#include <algorithm>
#include <cstring>

#include "engine/object.h"
#include "engine/scene.h"

namespace engine {

Collider::~Collider() {
  // A box destroyed while registered would leave a dangling pointer in the scene.
  if (mRegistered) GetObject().GetScene().UnregisterCollider(this);
}

uint64_t Collider::NextOrder() {
  static uint64_t made = 0;
  return ++made;
}

void Collider::SetReportKey(uint64_t key) {
  if (key == mReportKey) return;
  if (!mRegistered) {
    mReportKey = key;
    return;
  }
  // Moves to its new place in the scene's ordered list.
  Scene& scene = GetObject().GetScene();
  scene.UnregisterCollider(this);
  // The key may change only while the box is out of the list, or the list would no longer be in
  // order.
  mReportKey = key;
  scene.RegisterCollider(this);
}

void Collider::OnEnable() { GetObject().GetScene().RegisterCollider(this); }

void Collider::OnDisable() {
  Scene& scene = GetObject().GetScene();
  scene.UnregisterCollider(this);
  scene.DropContacts(this, true);
}

Rect Collider::WorldBounds() const {
  const uint64_t stamp = GetObject().TransformStamp();
  // SetBox does not reset the cache, so the box is compared as well as the transform stamp.
  if (stamp == mBoundsStamp && std::memcmp(&mBoundsBox, &mBox, sizeof mBox) == 0) return mBounds;
  const Affine m = GetObject().WorldMatrix();
  const Vec2 p[4] = {m.Apply({mBox.x, mBox.y}), m.Apply({mBox.x + mBox.w, mBox.y}),
                     m.Apply({mBox.x, mBox.y + mBox.h}), m.Apply({mBox.x + mBox.w, mBox.y + mBox.h})};
  // A 1 x 1 box turned by 45 degrees gets bounds about 1.41 wide and high.
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  mBounds = {x0, y0, x1 - x0, y1 - y0};
  mBoundsBox = mBox;
  mBoundsStamp = stamp;
  return mBounds;
}

}  // namespace engine
