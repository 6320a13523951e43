#pragma once
// Components carry behaviour and data on an object. The engine calls their hooks:
// Awake once when the object is first active, OnEnable/OnDisable when it becomes active or
// inactive in the hierarchy, Start before the first Update, Update every frame (only for
// components that ask for it), the trigger hooks from the trigger step, and the application's
// pause and quit.
#include <memory>
#include <type_traits>
#include <unordered_map>

namespace engine {

class Object;
class Collider;
class Component;

// Maps the objects and components of a template to those of its copy, so that references
// inside the template point into the copy afterwards.
class CloneMap {
 public:
  // Keyed by address, so that fields of incomplete types can be fixed too. A field must
  // point at the object or component itself (its first base for a component).
  std::unordered_map<const void*, void*> entries;

  void Add(const void* original, void* copy) { entries[original] = copy; }

  template <class T>
  void Fix(T*& ref) const {
    if (!ref) return;
    auto it = entries.find(static_cast<const void*>(ref));
    if (it != entries.end()) ref = static_cast<T*>(it->second);
  }
};

class Component {
 public:
  Component() = default;
  Component(const Component&) = default;
  virtual ~Component() = default;

  Object& GetObject() const { return *mOwner; }
  bool IsActiveAndEnabled() const;

  // A copy of this component for a copied object; references are fixed afterwards.
  virtual std::unique_ptr<Component> Clone() const = 0;
  virtual void RemapReferences(const CloneMap&) {}
  // Makes this component's state that of `source`, a component of the same kind (for scene
  // snapshots: scene_snapshot.h). References are copied as they are. False when the kind
  // cannot copy its state.
  virtual bool CopyStateFrom(const Component& source) = 0;

 protected:
  friend class Object;
  friend class Scene;
  friend class SceneSnapshot;
  friend class App;

  // Copies no engine bookkeeping (owner, hooks run, activation): a component's own fields are
  // its state, the scene keeps the rest.
  Component& operator=(const Component&) { return *this; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update(float /*deltaTime*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnDestroy() {}
  // The application went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}
  // The application is about to end (the game quit, the window closed, a termination signal);
  // called once, after the last frame, while every object is still there.
  virtual void OnApplicationQuit() {}

  // Components that want Update every frame say so once (in their constructor).
  void SetWantsUpdate(bool wants) { mWantsUpdate = wants; }

 private:
  Object* mOwner = nullptr;
  bool mAwoken = false;
  bool mEnabledState = false;  // OnEnable called and not yet OnDisable
  bool mStarted = false;
  bool mWantsUpdate = false;
  bool mQueuedForStart = false;
};

// Base for concrete components: supplies the copy, and the copy of state through T's copy
// assignment (a kind whose fields cannot be assigned, or must not be, defines its own).
template <class T, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<T>(static_cast<const T&>(*this));
  }
  bool CopyStateFrom(const Component& source) override {
    if constexpr (std::is_copy_assignable_v<T>) {
      static_cast<T&>(*this) = static_cast<const T&>(source);
      return true;
    } else {
      return false;
    }
  }
};

}  // namespace engine
