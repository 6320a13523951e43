/*
 * Switches between the popup boards, with every opening and closing going through ChangeBoardType.
 * That one method sets the current type, shows the matching board over the background and hides
 * the others, so the type and the visible board stay in step. The Button methods add a sound;
 * OpenPopup and ClosePopup do the same work silently.
 */
#include "ui/popup_panel.h"

#include "engine/object.h"
#include "engine/ui_image.h"
#include "present/audio_manager.h"
#include "ui/color_edit_board.h"
#include "ui/key_board.h"
#include "ui/option_board.h"
#include "ui/slime_select_board.h"

namespace gw {

// The board is made active before its Init call, so Init runs on an active object and has the last
// word over anything done on activation. Asking for the board already open fills it again from
// scratch. ZERO matches no board, so it hides them all along with the background.
void PopupPanel::ChangeBoardType(BOARD_TYPE type) {
  mCurrentBoardType = type;
  if (IMG_PANEL_BACK) IMG_PANEL_BACK->GetObject().SetActive(type != BOARD_TYPE::ZERO);
  if (SLIME_SELECT_BOARD) SLIME_SELECT_BOARD->GetObject().SetActive(type == BOARD_TYPE::SLIME_SELECT);
  if (COLOR_EDIT_BOARD) COLOR_EDIT_BOARD->GetObject().SetActive(type == BOARD_TYPE::COLOR_EDIT);
  if (OPTION_BOARD) OPTION_BOARD->GetObject().SetActive(type == BOARD_TYPE::OPTION);
  if (KEY_BOARD) KEY_BOARD->GetObject().SetActive(type == BOARD_TYPE::KEYS);
  switch (type) {
    case BOARD_TYPE::SLIME_SELECT:
      if (SLIME_SELECT_BOARD) SLIME_SELECT_BOARD->InitSlimeSelectBoard();
      break;
    case BOARD_TYPE::COLOR_EDIT:
      if (COLOR_EDIT_BOARD) COLOR_EDIT_BOARD->InitColorEditBoard();
      break;
    case BOARD_TYPE::OPTION:
      if (OPTION_BOARD) OPTION_BOARD->InitOptionBoard();
      break;
    case BOARD_TYPE::KEYS:
      if (KEY_BOARD) KEY_BOARD->InitKeyBoard();
      break;
    default:
      break;
  }
}

void PopupPanel::OpenPopup(BOARD_TYPE type) { ChangeBoardType(type); }
void PopupPanel::ClosePopup() { ChangeBoardType(BOARD_TYPE::ZERO); }

void PopupPanel::ButtonSlimeSelect() {
  Ctx().audio().PlayOneShotSe(SoundId::SE_PAUSE);
  ChangeBoardType(BOARD_TYPE::SLIME_SELECT);
}

void PopupPanel::ButtonColorEdit() {
  Ctx().audio().PlayOneShotSe(SoundId::SE_PAUSE);
  ChangeBoardType(BOARD_TYPE::COLOR_EDIT);
}

void PopupPanel::ButtonOption() {
  Ctx().audio().PlayOneShotSe(SoundId::SE_PAUSE);
  ChangeBoardType(BOARD_TYPE::OPTION);
}

// Replaces the option board rather than stacking on it, without going through
// OptionBoard::ButtonClose.
void PopupPanel::ButtonKeys() {
  Ctx().audio().PlayOneShotSe(SoundId::SE_PAUSE);
  ChangeBoardType(BOARD_TYPE::KEYS);
}

void PopupPanel::ButtonClose() {
  Ctx().audio().PlayOneShotSe(SoundId::SE_PAUSE);
  ChangeBoardType(BOARD_TYPE::ZERO);
}

void PopupPanel::RemapReferences(const engine::CloneMap& map) {
  map.Fix(IMG_PANEL_BACK);
  map.Fix(SLIME_SELECT_BOARD);
  map.Fix(COLOR_EDIT_BOARD);
  map.Fix(OPTION_BOARD);
  map.Fix(KEY_BOARD);
}

}  // namespace gw
