#pragma once
// An object of the scene graph: name, tag, active flag, ordered children, a local transform
// (position, rotation, scale) composed into world space, and its components.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Scene;

class Object {
 public:
  Object(Scene& scene, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Scene& GetScene() const { return mScene; }
  const std::string& GetName() const { return mName; }
  void SetName(std::string name) { mName = std::move(name); }
  const std::string& GetTag() const { return mTag; }
  void SetTag(std::string tag) { mTag = std::move(tag); }

  // Activation. An object is active in the hierarchy when it and all its parents are active.
  void SetActive(bool active);
  bool IsActiveSelf() const { return mActiveSelf; }
  bool IsActiveInHierarchy() const { return mActiveInHierarchy; }

  // Hierarchy. Children keep their order; a new child goes last.
  Object* GetParent() const { return mParent; }
  const std::vector<Object*>& GetChildren() const { return mChildren; }
  // keepWorld: the object stays where it is on screen (its local transform is recomputed).
  void SetParent(Object* parent, bool keepWorld = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  Object* FindChild(const std::string& name) const;

  // Local transform (in the parent's frame).
  const Vec3& GetLocalPosition() const { return mPos; }
  void SetLocalPosition(const Vec3& p) { Change(mPos, p); }
  const Vec3& GetLocalEuler() const { return mEuler; }
  void SetLocalEuler(const Vec3& e) { Change(mEuler, e); }
  const Vec3& GetLocalScale() const { return mScale; }
  void SetLocalScale(const Vec3& s) { Change(mScale, s); }

  Affine LocalMatrix() const;
  // Kept from the last time it was asked for until this object or one of its parents moves.
  Affine WorldMatrix() const;
  // Changes whenever this object's world transform may have changed: the newest move stamp of
  // it and its parents (every move takes a stamp newer than all before it).
  uint64_t TransformStamp() const;
  Vec2 GetWorldPosition() const;
  void SetWorldPosition(Vec2 p);

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : mComponents)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (Object* child : mChildren)
      if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& GetComponents() const { return mComponents; }

  bool IsDestroyed() const { return mDestroyed; }
  // A token that lives exactly as long as this object (WeakRef watches it). Made on first
  // use, so objects that nobody refers to weakly pay nothing.
  std::weak_ptr<const void> LifeToken() const;
  // Survives scene loads (only root objects).
  bool IsPersistent() const { return mPersistent; }

 private:
  friend class Scene;
  friend class SceneSnapshot;
  void Attach(std::unique_ptr<Component> c);
  void RefreshHierarchyActive(bool parentActive);
  void Activate();
  void Deactivate();
  // A transform part takes a new value only when its bits differ, so that setting the same
  // position every frame keeps the cached world transforms below it.
  void Change(Vec3& part, const Vec3& v) {
    if (std::memcmp(&part, &v, sizeof v) == 0) return;
    part = v;
    Moved();
  }
  void Moved() { mMoveStamp = ++sMoves; }
  static inline uint64_t sMoves = 0;

  Scene& mScene;
  std::string mName;
  std::string mTag = "Untagged";
  bool mActiveSelf = true;
  bool mActiveInHierarchy = false;
  bool mDestroyed = false;
  bool mPersistent = false;
  long mSerial = 0;  // the scene's count of objects made when this one was made
  Object* mParent = nullptr;
  std::vector<Object*> mChildren;
  Vec3 mPos{};
  Vec3 mEuler{};
  Vec3 mScale{1, 1, 1};
  uint64_t mMoveStamp = ++sMoves;
  mutable uint64_t mWorldStamp = 0;  // the TransformStamp mWorld was made at
  mutable Affine mWorld;
  std::vector<std::unique_ptr<Component>> mComponents;
  mutable std::shared_ptr<const int> mLife;
};

}  // namespace engine
