/*
 * Lets the player choose the keys. A pressed KeyCell hands its action and slot to the KeyBoard,
 * which marks that cell in mCapture and waits; Update then polls the input until a key, a new
 * touch or the time limit ends the wait. A key goes through BindKey into the settings data, and
 * Changed applies, saves and redraws it. Refresh draws from mCapture and mDevice, so both must be
 * set before it is called.
 */
#include "ui/key_board.h"

#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui_text.h"
#include "present/audio_manager.h"
#include "present/key_label.h"
#include "progress/game_settings.h"
#include "progress/key_bindings.h"
#include "ui/popup_panel.h"
#include "ui/sliced_image.h"
#include "present/texts.h"

namespace gw {

void KeyCell::ButtonAction() {
  if (KEY_BOARD) KEY_BOARD->StartCapture(mAction, mSlot);
}

void KeyCell::RemapReferences(const engine::CloneMap& map) {
  map.Fix(KEY_BOARD);
  map.Fix(TXT_LABEL);
}

void KeyBoard::InitKeyBoard() {
  mCapture = nullptr;
  // Key::Count stands for "no key" throughout this class.
  mTaken = engine::Key::Count;
  ShowDevice(engine::Input::LastKeyDevice());
}

void KeyBoard::ButtonKeyboard() {
  Ctx().audio().PlayOneShotSe(SoundId::SE_BTN_KATI);
  ShowDevice(engine::KeyDevice::Keyboard);
}

void KeyBoard::ButtonController() {
  Ctx().audio().PlayOneShotSe(SoundId::SE_BTN_KATI);
  ShowDevice(engine::KeyDevice::Controller);
}

void KeyBoard::ShowDevice(engine::KeyDevice device) {
  mDevice = device;
  // A wait must not outlive a change of tab: Update listens to mDevice, so the slot would
  // otherwise take a key of the other device.
  mCapture = nullptr;
  Refresh();
}

void KeyBoard::ButtonReset() {
  Ctx().audio().PlayOneShotSe(SoundId::SE_BTN_OK);
  mCapture = nullptr;
  GameSettings::Instance().Get().ResetBindings();
  Changed();
}

void KeyBoard::ButtonClose() {
  mCapture = nullptr;
  if (POPUP_PANEL) POPUP_PANEL->ButtonOption();
}

void KeyBoard::StartCapture(GameAction action, int slot) {
  // Cells are found by what they stand for, not by their place in the list. With no match and no
  // wait running, nothing starts.
  for (KeyCell* c : LIST_CELL)
    if (c && c->mAction == action && c->mSlot == slot) mCapture = c;
  if (!mCapture) return;
  Ctx().audio().PlayOneShotSe(SoundId::SE_BTN_KATI);
  mCaptureLeft = CAPTURE_TIME;
  Refresh();
}

void KeyBoard::CancelCapture() {
  if (!mCapture) return;
  mCapture = nullptr;
  Refresh();
}

void KeyBoard::Update(float deltaTime) {
  // Stands before the early return because the wait is already over while the taken key is still
  // held. Further down, mTaken would not be cleared and IsTakingKeys would stay true.
  if (mTaken != engine::Key::Count && !engine::Input::GetKey(mTaken)) mTaken = engine::Key::Count;
  if (!mCapture) return;
  const engine::Key k = engine::Input::FirstKeyDown(mDevice);
  if (k != engine::Key::Count) {
    BindKey(GameSettings::Instance().Get(), mCapture->mAction, mDevice, mCapture->mSlot, k);
    mCapture = nullptr;
    mTaken = k;
    Ctx().audio().PlayOneShotSe(SoundId::SE_BTN_OK);
    Changed();
    return;
  }
  // The tap that chose the slot has ended before; a new one cancels.
  for (const engine::Touch& t : engine::Input::Touches())
    if (t.phase == engine::Touch::Phase::Began) {
      CancelCapture();
      return;
    }
  mCaptureLeft -= deltaTime;
  // Counts down from CAPTURE_TIME: 6 seconds, or about 360 frames at 60 a second.
  if (mCaptureLeft <= 0) CancelCapture();
}

// The common end of a new binding and a reset. The settings data must be changed before this,
// since it applies and saves what it finds there.
void KeyBoard::Changed() {
  GameSettings& settings = GameSettings::Instance();
  settings.ApplyKeys();
  settings.Save();
  Refresh();
}

void KeyBoard::Refresh() {
  // All cells are redrawn, not just the changed one, because a key bound to one action is taken
  // from the others and their labels change too.
  const SettingsData& data = GameSettings::Instance().Get();
  for (KeyCell* c : LIST_CELL) {
    if (!c || !c->TXT_LABEL) continue;
    if (c == mCapture) {
      c->TXT_LABEL->SetText(Tx(mDevice == engine::KeyDevice::Keyboard ? TextId::KEYS_WAITING_KEY
                                                                         : TextId::KEYS_WAITING_BUTTON));
      continue;
    }
    const engine::Key k = BoundKey(data, c->mAction, mDevice, c->mSlot);
    c->TXT_LABEL->SetText(k == engine::Key::Count ? Tx(TextId::KEYS_NONE) : KeyLabel(k));
  }
  if (TXT_HINT) TXT_HINT->SetText(Tx(mCapture ? TextId::KEYS_WAITING_HINT : TextId::KEYS_HINT));
  const bool keyboard = mDevice == engine::KeyDevice::Keyboard;
  if (IMG_TAB_KEYBOARD) IMG_TAB_KEYBOARD->SetMaterial(keyboard ? TAB_MATERIAL_ON : TAB_MATERIAL_OFF);
  if (IMG_TAB_CONTROLLER) IMG_TAB_CONTROLLER->SetMaterial(keyboard ? TAB_MATERIAL_OFF : TAB_MATERIAL_ON);
}

void KeyBoard::RemapReferences(const engine::CloneMap& map) {
  map.Fix(POPUP_PANEL);
  map.Fix(IMG_TAB_KEYBOARD);
  map.Fix(IMG_TAB_CONTROLLER);
  map.Fix(TXT_HINT);
  for (auto*& c : LIST_CELL) map.Fix(c);
}

}  // namespace gw
