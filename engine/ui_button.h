#pragma once
// A button: its hit area is the UiImage on the same object. Press, release and click call
// their actions; a click is a release over the button that was pressed. Buttons can also
// take the keyboard/controller focus and be pressed with the confirm key.
#include "engine/callback.h"
#include "engine/component.h"

namespace engine {

class UiButton : public ComponentOf<UiButton> {
 public:
  Callback onClick;
  Callback onDown;
  Callback onUp;
  bool interactable = true;
  bool focusable = true;  // reachable with the arrow keys / d-pad

  bool IsPressed() const { return mPressed; }
  void SetInteractable(bool on) { interactable = on; }

  // Called by the event system.
  void PointerDown();
  void PointerUp(bool inside);

  void RemapReferences(const CloneMap& map) override {
    onClick.Remap(map);
    onDown.Remap(map);
    onUp.Remap(map);
  }

 protected:
  void OnDisable() override { mPressed = false; }

 private:
  bool mPressed = false;
};

}  // namespace engine
