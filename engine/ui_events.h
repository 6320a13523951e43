#pragma once
// Routes touches to the interface: the topmost image that catches touches under a finger
// decides which button, slider or scroll view gets it. Also lets the keyboard and a game
// controller move a focus between buttons and press the focused one.
#include <vector>

#include "engine/math.h"

namespace engine {

class Scene;
class Object;
class UiButton;
class UiSlider;
class UiScrollView;

class UiEventSystem {
 public:
  void Process(Scene& scene, Vec2 screenSize);
  // The object under a screen point that catches touches, or nullptr.
  Object* HitTest(Scene& scene, Vec2 screenPoint, Vec2 screenSize) const;
  UiButton* GetFocus() const { return mFocus; }
  void SetFocus(UiButton* b) { mFocus = b; }
  // Arrow keys and the d-pad move the focus only while the game allows it (menus shown).
  bool navigationEnabled = false;
  void ClearFocus() { mFocus = nullptr; }

 private:
  struct Pointer {
    int fingerId;
    UiButton* button;
    UiSlider* slider;
    UiScrollView* scroll;
    Vec2 start;
    Vec2 last;
    bool dragging;
  };
  void MoveFocus(Scene& scene, Vec2 dir, Vec2 screenSize);
  std::vector<Pointer> mPointers;
  UiButton* mFocus = nullptr;
};

}  // namespace engine
