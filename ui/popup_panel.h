#pragma once
// The popups over the menus: the slime select board, the colour board, the option board and
// the key board opened from it, at most one at a time over a dimming background. No transition: a board opens at once and
// is built anew from the save data each time.
#include "engine/component.h"
#include "present/game_context.h"

namespace engine {
class UiImage;
}

namespace gw {

class SlimeSelectBoard;
class ColorEditBoard;
class OptionBoard;
class KeyBoard;

class PopupPanel : public engine::ComponentOf<PopupPanel>, public UsesGameContext {
 public:
  enum class BOARD_TYPE { ZERO = 0, SLIME_SELECT = 1, COLOR_EDIT = 2, OPTION = 3, KEYS = 4 };

  engine::UiImage* IMG_PANEL_BACK = nullptr;
  SlimeSelectBoard* SLIME_SELECT_BOARD = nullptr;
  ColorEditBoard* COLOR_EDIT_BOARD = nullptr;
  OptionBoard* OPTION_BOARD = nullptr;
  KeyBoard* KEY_BOARD = nullptr;
  BOARD_TYPE mCurrentBoardType = BOARD_TYPE::ZERO;

  bool IsOpenPopup() const { return mCurrentBoardType != BOARD_TYPE::ZERO; }
  BOARD_TYPE GetCurrentBoardType() const { return mCurrentBoardType; }
  void OpenPopup(BOARD_TYPE type);
  void ClosePopup();
  void ButtonSlimeSelect();
  void ButtonColorEdit();
  void ButtonOption();
  void ButtonKeys();
  void ButtonClose();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void ChangeBoardType(BOARD_TYPE type);
};

}  // namespace gw
