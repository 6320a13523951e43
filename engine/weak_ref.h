#pragma once
// A reference to an object or a component that knows whether its target is still there.
// Get() gives the target, or nullptr once the target's object has been destroyed (marked for
// destruction, freed at the end of a frame, or freed with its scene by a scene load). Keep
// one of these wherever a reference must outlive the frame in which it was taken and the
// target belongs to someone else: it can never dangle.
#include <memory>
#include <type_traits>

#include "engine/object.h"

namespace engine {

template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  // A component must be on its object already.
  WeakRef(T* target) { Reset(target); }  // NOLINT: implicit, so that a raw pointer can be stored

  void Reset(T* target = nullptr) {
    mTarget = target;
    mLife = target ? OwnerOf(*target).LifeToken() : std::weak_ptr<const void>();
  }
  T* Get() const {
    if (!mTarget || mLife.expired()) return nullptr;
    return OwnerOf(*mTarget).IsDestroyed() ? nullptr : mTarget;
  }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  static const Object& OwnerOf(const T& t) {
    if constexpr (std::is_base_of_v<Object, T>) return t;
    else return t.GetObject();
  }

  T* mTarget = nullptr;
  std::weak_ptr<const void> mLife;
};

}  // namespace engine
