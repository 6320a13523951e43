#pragma once
// Keyboard and controller use of the menus. While menus, popups, messages or the pause menu
// are shown, the arrow keys and the d-pad move a focus between buttons and Return or A
// presses the focused one; a frame in the accent colour marks it. When what is on top
// changes (another board, a popup, a message) the focus goes to that layer's natural first
// button, or is dropped when the player is using touch, so that a hidden button can never be
// pressed from the keyboard.
#include "engine/component.h"

namespace engine {
class UiButton;
}

namespace gw {

class MenuPanel;
class PopupPanel;
class MessagePanel;
class PausePanel;
class CreditPanel;
class TitleBoard;
class CategorySelectBoard;
class StageSelectBoard;
class StageDetailBoard;
class ClearBoard;
class SlimeSelectBoard;
class ColorEditBoard;
class SlicedImage;

class MenuFocus : public engine::ComponentOf<MenuFocus> {
 public:
  MenuFocus() { SetWantsUpdate(true); }

  MenuPanel* MENU_PANEL = nullptr;
  PopupPanel* POPUP_PANEL = nullptr;
  MessagePanel* MSG_PANEL = nullptr;
  PausePanel* PAUSE_PANEL = nullptr;
  CreditPanel* CREDIT_PANEL = nullptr;
  CategorySelectBoard* CATEGORY_SELECT_BOARD = nullptr;
  StageSelectBoard* STAGE_SELECT_BOARD = nullptr;
  StageDetailBoard* STAGE_DETAIL_BOARD = nullptr;
  ClearBoard* CLEAR_BOARD = nullptr;
  SlimeSelectBoard* SLIME_SELECT_BOARD = nullptr;
  ColorEditBoard* COLOR_EDIT_BOARD = nullptr;
  // First buttons that the boards do not name themselves.
  engine::UiButton* BTN_TITLE_START = nullptr;
  engine::UiButton* BTN_OPTION_CLOSE = nullptr;
  engine::UiButton* BTN_CREDIT_CLOSE = nullptr;
  // The frame drawn around the focused button.
  SlicedImage* MARKER = nullptr;

  // Whether anything that takes the keys is shown (menus, popups, messages, the pause menu).
  bool IsMenuShown() const;
  // Once per frame from the scene controller, with whether the keys go to the menus.
  void UpdateFocus(bool navigation);
  // The button the focus goes to on the layer shown now, or nullptr (play, transitions).
  engine::UiButton* DefaultButton() const;
  bool IsKeyboardInUse() const { return mKeyboard; }

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  // Puts the marker around the focused button.
  void Update(float deltaTime) override;

 private:
  engine::UiButton* mLastDefault = nullptr;
  bool mKeyboard = false;
  bool mNavigation = false;
};

}  // namespace gw
