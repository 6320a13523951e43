#pragma once
// Routes touches to the interface: the topmost image that catches touches under a finger
// decides which button, slider or scroll view gets it. Also lets the keyboard and a game
// controller move a focus between buttons and press the focused one.
//
// The focus and the elements under each finger are held as WeakRefs: a button destroyed
// while it has the focus or a finger on it (a scene load takes every button of the scene)
// simply stops being there; nothing is called on it.
#include <vector>

#include "engine/math.h"
#include "engine/ui_button.h"
#include "engine/ui_scroll_view.h"
#include "engine/ui_slider.h"
#include "engine/weak_ref.h"

namespace engine {

class Scene;
class Object;

class UiEventSystem {
 public:
  void Process(Scene& scene, Vec2 screenSize);
  // The object under a screen point that catches touches, or nullptr.
  Object* HitTest(Scene& scene, Vec2 screenPoint, Vec2 screenSize) const;
  // The focused button, or nullptr (also once the button has been destroyed).
  UiButton* GetFocus() const { return mFocus.Get(); }
  void SetFocus(UiButton* b) { mFocus.Reset(b); }
  // Arrow keys and the d-pad move the focus only while the game allows it (menus shown).
  bool navigationEnabled = false;
  void ClearFocus() { mFocus.Reset(); }

 private:
  struct Pointer {
    int fingerId = 0;
    WeakRef<UiButton> button;
    WeakRef<UiSlider> slider;
    WeakRef<UiScrollView> scroll;
    Vec2 start{};
    Vec2 last{};
    bool dragging = false;
  };
  void MoveFocus(Scene& scene, Vec2 dir, Vec2 screenSize);
  std::vector<Pointer> mPointers;
  WeakRef<UiButton> mFocus;
};

}  // namespace engine
