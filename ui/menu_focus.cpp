/*
 * Decides which button gets the keyboard focus and draws a frame around it. UpdateFocus asks
 * DefaultButton for the first button of the front layer and moves the focus when that answer
 * changes, so the player's own moves within a layer are left alone. mKeyboard remembers whether a
 * key or a touch came last, and decides if a new layer receives the focus or loses it. Update
 * places the marker on whatever button the event system has focused, and hides it during touch use
 * or play.
 */
#include "ui/menu_focus.h"

#include <algorithm>
#include <cmath>

#include "engine/app.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "ui/credit_panel.h"
#include "ui/category_select_board.h"
#include "ui/clear_board.h"
#include "ui/color_edit_board.h"
#include "ui/key_board.h"
#include "ui/menu_panel.h"
#include "ui/message_panel.h"
#include "ui/pause_panel.h"
#include "ui/popup_panel.h"
#include "ui/sliced_image.h"
#include "ui/slime_select_board.h"
#include "ui/stage_detail_board.h"
#include "ui/stage_select_board.h"

namespace gw {

using engine::Input;
using engine::Key;

namespace {
engine::UiButton* ButtonOf(engine::Component* c) {
  return c ? c->GetObject().GetComponent<engine::UiButton>() : nullptr;
}
bool Shown(engine::Component* c) { return c && c->GetObject().IsActiveInHierarchy(); }
}  // namespace

// The closing half of a transition counts as shown too, since the menu's current board is ZERO
// then and not CLOSE.
bool MenuFocus::IsMenuShown() const {
  return (MENU_PANEL && MENU_PANEL->IsOpenMenu()) || (POPUP_PANEL && POPUP_PANEL->IsOpenPopup()) ||
         (MSG_PANEL && MSG_PANEL->IsOpenMsg()) || (PAUSE_PANEL && PAUSE_PANEL->IsOpenPausePanel());
}

// The layers are asked from front to back and the first open one answers. A message over the pause
// menu gives BTN_OK, not BTN_RESUME.
engine::UiButton* MenuFocus::DefaultButton() const {
  if (MSG_PANEL && MSG_PANEL->IsOpenMsg()) return MSG_PANEL->BTN_OK;
  if (Shown(CREDIT_PANEL)) return BTN_CREDIT_CLOSE;
  if (POPUP_PANEL && POPUP_PANEL->IsOpenPopup()) {
    switch (POPUP_PANEL->GetCurrentBoardType()) {
      case PopupPanel::BOARD_TYPE::SLIME_SELECT:
        return SLIME_SELECT_BOARD ? ButtonOf(SLIME_SELECT_BOARD->GetChosenButton()) : nullptr;
      case PopupPanel::BOARD_TYPE::COLOR_EDIT:
        return COLOR_EDIT_BOARD ? ButtonOf(COLOR_EDIT_BOARD->GetChosenButton()) : nullptr;
      case PopupPanel::BOARD_TYPE::KEYS:
        return POPUP_PANEL->KEY_BOARD && !POPUP_PANEL->KEY_BOARD->LIST_CELL.empty()
                   ? ButtonOf(POPUP_PANEL->KEY_BOARD->LIST_CELL.front())
                   : nullptr;
      default:
        return BTN_OPTION_CLOSE;
    }
  }
  // No default during a transition: the focus is dropped when the curtain starts, and the new
  // board's button counts as a change once it has opened.
  if (!MENU_PANEL || MENU_PANEL->IsInTransition()) return nullptr;
  switch (MENU_PANEL->GetCurrentBoardType()) {
    case MenuPanel::BOARD_TYPE::CLOSE:
      return PAUSE_PANEL && PAUSE_PANEL->IsOpenPausePanel() ? PAUSE_PANEL->BTN_RESUME : nullptr;
    case MenuPanel::BOARD_TYPE::TITLE:
      return BTN_TITLE_START;
    case MenuPanel::BOARD_TYPE::CATEGORY_SELECT:
      // Entries can be hidden, so the first one shown is taken rather than the first in the list.
      if (CATEGORY_SELECT_BOARD)
        for (CategorySelectButton* b : CATEGORY_SELECT_BOARD->LIST_SELECT_BTN)
          if (Shown(b)) return ButtonOf(b);
      return nullptr;
    case MenuPanel::BOARD_TYPE::STAGE_SELECT:
      return STAGE_SELECT_BOARD ? ButtonOf(STAGE_SELECT_BOARD->GetNewestButton()) : nullptr;
    case MenuPanel::BOARD_TYPE::STAGE_DETAIL:
      if (Shown(CLEAR_BOARD)) {
        // The next-stage button may be absent or disabled; the focus then needs another button
        // that can be pressed.
        if (CLEAR_BOARD->BTN_NEXT_STAGE && CLEAR_BOARD->BTN_NEXT_STAGE->IsActiveAndEnabled())
          return CLEAR_BOARD->BTN_NEXT_STAGE;
        return CLEAR_BOARD->BTN_TWEET;
      }
      return STAGE_DETAIL_BOARD ? STAGE_DETAIL_BOARD->BTN_PLAY : nullptr;
    default:
      return nullptr;
  }
}

void MenuFocus::UpdateFocus(bool navigation) {
  mNavigation = navigation;
  if (!engine::App::HasCurrent()) return;
  engine::UiEventSystem& events = engine::App::Current().GetEvents();
  if (!navigation) {
    events.ClearFocus();
    // Forgetting the last default makes the same button count as a change when the menus get the
    // keys back, so it is focused again.
    mLastDefault = nullptr;
    return;
  }
  for (const engine::Touch& t : Input::Touches())
    if (t.phase == engine::Touch::Phase::Began) mKeyboard = false;
  // Looked at after the touches, so a key pressed in the same frame as a touch wins.
  for (Key k : {Key::Left, Key::Right, Key::Up, Key::Down, Key::Tab, Key::Return, Key::PadLeft, Key::PadRight,
                Key::PadUp, Key::PadDown, Key::PadA})
    if (Input::GetKeyDown(k)) mKeyboard = true;
  engine::UiButton* def = DefaultButton();
  // Compares with the last default and not with the focus itself; otherwise each arrow key move
  // would be undone in the next frame.
  if (def != mLastDefault) {
    mLastDefault = def;
    if (mKeyboard && def) events.SetFocus(def);
    else events.ClearFocus();
  } else if (events.GetFocus() && !events.GetFocus()->IsActiveAndEnabled()) {
    // The layer is the same but its focused button was hidden or disabled, so the focus returns to
    // the default, or to nothing under touch.
    events.SetFocus(mKeyboard ? def : nullptr);
  }
}

void MenuFocus::Update(float) {
  if (!MARKER) return;
  engine::Object& marker = MARKER->GetObject();
  engine::UiButton* focus = engine::App::HasCurrent() ? engine::App::Current().GetEvents().GetFocus() : nullptr;
  const engine::UiImage* img = focus ? focus->GetObject().GetComponent<engine::UiImage>() : nullptr;
  // The frame is measured from the button's image, so a focused button without one gets no marker.
  if (!mNavigation || !mKeyboard || !focus || !img || !focus->IsActiveAndEnabled()) {
    if (marker.IsActiveSelf()) marker.SetActive(false);
    return;
  }
  const engine::Affine m = focus->GetObject().WorldMatrix();
  const engine::Rect r = img->LocalRect();
  // Two opposite corners are enough for a button that is moved or scaled but not rotated. A
  // negative scale swaps the corners, hence the fabs below.
  const engine::Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
  const float w = std::fabs(b.x - a.x), h = std::fabs(b.y - a.y);
  // A world position is set as a local one, so the marker's parent must have no offset or scale of
  // its own.
  marker.SetLocalPosition({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, 0});
  // The frame is 8 units larger each way: a button of 100 x 40 gets one of 108 x 48.
  const engine::Vec2 size{w + 8, h + 8};
  if (MARKER->GetSize() != size) MARKER->SetSize(size);
  // Switched on after it is placed and sized, so it does not flash at the previous button.
  if (!marker.IsActiveSelf()) marker.SetActive(true);
}

void MenuFocus::RemapReferences(const engine::CloneMap& map) {
  map.Fix(MENU_PANEL);
  map.Fix(POPUP_PANEL);
  map.Fix(MSG_PANEL);
  map.Fix(PAUSE_PANEL);
  map.Fix(CREDIT_PANEL);
  map.Fix(CATEGORY_SELECT_BOARD);
  map.Fix(STAGE_SELECT_BOARD);
  map.Fix(STAGE_DETAIL_BOARD);
  map.Fix(CLEAR_BOARD);
  map.Fix(SLIME_SELECT_BOARD);
  map.Fix(COLOR_EDIT_BOARD);
  map.Fix(BTN_TITLE_START);
  map.Fix(BTN_OPTION_CLOSE);
  map.Fix(BTN_CREDIT_CLOSE);
  map.Fix(MARKER);
}

}  // namespace gw
