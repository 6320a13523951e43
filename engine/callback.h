#pragma once
// An action wired to an on-screen control: either a member function of a component (which
// follows the component when its object is copied) or a plain function.
#include <functional>

#include "engine/component.h"

namespace engine {

class Callback {
 public:
  Callback() = default;

  template <auto Method, class T>
  static Callback To(T* target) {
    Callback c;
    c.mTarget = target;
    c.mInvoke = [](Component* t) { (static_cast<T*>(t)->*Method)(); };
    return c;
  }
  static Callback Fn(std::function<void()> fn) {
    Callback c;
    c.mFn = std::move(fn);
    return c;
  }

  explicit operator bool() const { return (mTarget && mInvoke) || mFn; }
  void operator()() const {
    if (mTarget && mInvoke) mInvoke(mTarget);
    else if (mFn) mFn();
  }
  void Remap(const CloneMap& map) { map.Fix(mTarget); }

 private:
  Component* mTarget = nullptr;
  void (*mInvoke)(Component*) = nullptr;
  std::function<void()> mFn;
};

}  // namespace engine
