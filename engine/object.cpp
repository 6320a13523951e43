/*
 * Maintains the object tree, the activation that flows down it and the world transforms derived
 * from it. SetActive and SetParent both end in RefreshHierarchyActive, which runs component hooks
 * only when the effective flag flips, then recurses into the children. Transforms are lazy: a move
 * merely takes a new stamp, and WorldMatrix recomposes once the newest stamp on the parent chain
 * differs from its cached one. Hooks may rearrange the tree during a walk, so walks use child
 * snapshots and recheck parents.
 */
#include "engine/object.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"

namespace engine {

bool Component::IsActiveAndEnabled() const { return mOwner && mOwner->IsActiveInHierarchy(); }

namespace {
// A copy of a child list to walk while hooks may move children. Small families stay off the
// heap, so that switching a pooled object on or off allocates nothing.
class ChildSnapshot {
 public:
  explicit ChildSnapshot(const std::vector<Object*>& children) : mSize(children.size()) {
    if (mSize <= kInline) std::copy(children.begin(), children.end(), mInline);
    else mHeap = children;
  }
  Object* const* begin() const { return mSize <= kInline ? mInline : mHeap.data(); }
  Object* const* end() const { return begin() + mSize; }

 private:
  static constexpr size_t kInline = 16;
  size_t mSize;
  Object* mInline[kInline];
  std::vector<Object*> mHeap;
};
}  // namespace

Object::Object(Scene& scene, std::string name) : mScene(scene), mName(std::move(name)) {}
Object::~Object() = default;

std::weak_ptr<const void> Object::LifeToken() const {
  if (!mLife) mLife = std::make_shared<const int>(0);
  return mLife;
}

void Object::SetActive(bool active) {
  if (mActiveSelf == active) return;
  mActiveSelf = active;
  RefreshHierarchyActive(mParent ? mParent->mActiveInHierarchy : !mDestroyed);
}

void Object::RefreshHierarchyActive(bool parentActive) {
  const bool now = parentActive && mActiveSelf && !mDestroyed;
  if (now == mActiveInHierarchy) return;
  mActiveInHierarchy = now;
  if (now) Activate();
  else Deactivate();
}

void Object::Activate() {
  // Awake may add components, so the size is read again each round; an addition that Attach has
  // already enabled is passed over by its flags.
  for (size_t i = 0; i < mComponents.size() && mActiveInHierarchy; ++i) {
    Component* c = mComponents[i].get();
    if (!c->mAwoken) {
      c->mAwoken = true;
      c->Awake();
      if (!mActiveInHierarchy) break;
    }
    if (!c->mEnabledState) {
      c->mEnabledState = true;
      c->OnEnable();
      mScene.OnComponentEnabled(c);
    }
  }
  const ChildSnapshot children(mChildren);
  // A child that a hook moved elsewhere was already refreshed by SetParent. The current flag is
  // passed on, not true, because a hook may have switched this object off.
  for (Object* child : children)
    if (child->mParent == this) child->RefreshHierarchyActive(mActiveInHierarchy);
}

void Object::Deactivate() {
  for (size_t i = 0; i < mComponents.size(); ++i) {
    Component* c = mComponents[i].get();
    if (c->mEnabledState) {
      c->mEnabledState = false;
      c->OnDisable();
    }
  }
  const ChildSnapshot children(mChildren);
  for (Object* child : children)
    if (child->mParent == this) child->RefreshHierarchyActive(false);
}

void Object::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->mOwner = this;
  raw->mAwoken = raw->mEnabledState = raw->mStarted = raw->mQueuedForStart = false;
  mComponents.push_back(std::move(c));
  if (mActiveInHierarchy) {
    raw->mAwoken = true;
    raw->Awake();
    // If Awake switched the object off and on again, Activate has already enabled this component,
    // and OnEnable must not run twice.
    if (mActiveInHierarchy && !raw->mEnabledState) {
      raw->mEnabledState = true;
      raw->OnEnable();
      mScene.OnComponentEnabled(raw);
    }
  }
}

namespace {
void Decompose(const Affine& m, Vec3& pos, Vec3& euler, Vec3& scale) {
  pos.x = m.tx;
  pos.y = m.ty;
  // Without rotation the signs are read directly: a = -1, d = 1 stays a mirrored x scale at 0
  // degrees, where the general path would give 180 degrees and scale (1, -1).
  if (std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f) {
    euler.z = 0;
    scale.x = m.a;
    scale.y = m.d;
    return;
  }
  const float sx = std::sqrt(m.a * m.a + m.b * m.b);
  const float det = m.a * m.d - m.b * m.c;
  float deg = std::atan2(m.b, m.a) * 180.0f / 3.14159265358979f;
  deg = std::round(deg * 1000.0f) / 1000.0f;
  euler.z = deg;
  scale.x = sx;
  // The determinant is the product of both scales, so this recovers the sign of y: a = 0, b = 2, c
  // = -3, d = 0 gives 90 degrees, x 2, det 6 and y 3.
  scale.y = sx != 0 ? det / sx : 0;
}
}  // namespace

void Object::SetParent(Object* parent, bool keepWorld) {
  if (parent == mParent) return;
  for (Object* p = parent; p; p = p->mParent)
    if (p == this) return;  // never under itself
  // Read before the parent changes, while the chain still gives the old place.
  const Affine world = WorldMatrix();
  if (mParent) {
    auto& sib = mParent->mChildren;
    sib.erase(std::find(sib.begin(), sib.end(), this));
  } else {
    mScene.RemoveRoot(this);
  }
  mParent = parent;
  // This object's own stamp may be the newest in both chains; without a fresh one WorldMatrix
  // would return the matrix cached under the old parent.
  Moved();
  if (parent) parent->mChildren.push_back(this);
  else mScene.AddRoot(this);
  if (keepWorld) {
    const Affine local = parent ? parent->WorldMatrix().Inverse() * world : world;
    Vec3 pos = mPos, euler = mEuler, scale = mScale;
    Decompose(local, pos, euler, scale);
    mPos.x = pos.x;
    mPos.y = pos.y;
    mEuler.z = euler.z;
    mScale.x = scale.x;
    mScale.y = scale.y;
    Moved();
  }
  RefreshHierarchyActive(parent ? parent->mActiveInHierarchy : true);
}

int Object::GetSiblingIndex() const {
  const auto& list = mParent ? mParent->mChildren : mScene.GetRoots();
  auto it = std::find(list.begin(), list.end(), this);
  return static_cast<int>(it - list.begin());
}

// The index counts positions after removal: in A, B, C, moving A to 1 gives B, A, C, and 99 puts
// it last. Roots are left as they are.
void Object::SetSiblingIndex(int index) {
  if (!mParent) return;
  auto& sib = mParent->mChildren;
  sib.erase(std::find(sib.begin(), sib.end(), this));
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

Object* Object::FindChild(const std::string& name) const {
  for (Object* c : mChildren)
    if (c->mName == name) return c;
  return nullptr;
}

Affine Object::LocalMatrix() const { return Affine::FromTRS(mPos.x, mPos.y, mEuler.z, mScale.x, mScale.y); }

uint64_t Object::TransformStamp() const {
  uint64_t stamp = mMoveStamp;
  for (const Object* p = mParent; p; p = p->mParent) stamp = std::max(stamp, p->mMoveStamp);
  return stamp;
}

Affine Object::WorldMatrix() const {
  const uint64_t stamp = TransformStamp();
  // Move stamps start at 1, so the initial mWorldStamp of 0 never matches and the first call
  // composes.
  if (stamp == mWorldStamp) return mWorld;
  // Composed from the top of the chain down in the same order as always, so a cached
  // transform has the same bits as a fresh one.
  Affine m = LocalMatrix();
  for (const Object* p = mParent; p; p = p->mParent) m = p->LocalMatrix() * m;
  mWorld = m;
  mWorldStamp = stamp;
  return m;
}

Vec2 Object::GetWorldPosition() const {
  const Affine m = WorldMatrix();
  return {m.tx, m.ty};
}

void Object::SetWorldPosition(Vec2 p) {
  const Vec2 local = mParent ? mParent->WorldMatrix().Inverse().Apply(p) : p;
  Change(mPos, {local.x, local.y, mPos.z});
}

}  // namespace engine
