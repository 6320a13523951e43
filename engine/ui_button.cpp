/*
 * Turns presses and releases into a button's actions; a release without a press does nothing.
 */
#include "engine/ui_button.h"

namespace engine {

void UiButton::PointerDown() {
  if (!interactable) return;
  mPressed = true;
  if (onDown) onDown();
}

void UiButton::PointerUp(bool inside) {
  if (!mPressed) return;
  mPressed = false;
  if (onUp) onUp();
  // onUp may have switched the button off, so its state is checked now.
  if (inside && interactable && IsActiveAndEnabled() && onClick) onClick();
}

}  // namespace engine
