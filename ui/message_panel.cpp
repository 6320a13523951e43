/*
 * Shows one message at a time on a panel whose single OK button serves every kind. The public Open
 * methods set the type, label and text through Open, and ButtonOk later uses the stored type to
 * decide what follows: a popup, giving up, continuing, or just closing.
 */
#include "ui/message_panel.h"

#include "engine/object.h"
#include "engine/ui_text.h"
#include "present/audio_manager.h"
#include "present/texts.h"
#include "progress/global.h"
#include "ui/popup_panel.h"
#include "world/world_manager.h"

namespace gw {

namespace {
void Play(const GameContext& ctx, SoundId::ID id) { ctx.audio().PlayOneShotSe(id); }
}  // namespace

// There is no queue: opening a message while another is shown replaces its text and its type, so
// the earlier one's action is lost.
void MessagePanel::Open(TYPE type, TextId label, const std::string& text) {
  mType = type;
  if (TXT_BTN_LABEL) TXT_BTN_LABEL->SetText(Tx(label));
  GetObject().SetActive(true);
  if (TXT_MSG) TXT_MSG->SetText(text);
}

void MessagePanel::OpenNewCategoryMsg() {
  Open(NEW_CATEGORY, TextId::MSG_OK, Tx(TextId::MSG_NEW_COURSE));
  Play(Ctx(), SoundId::SE_CLEAR);
}

void MessagePanel::OpenNewSlimeMsg() {
  Open(NEW_SLIME, TextId::MSG_OK, Tx(TextId::MSG_NEW_SLIME));
  Play(Ctx(), SoundId::SE_CLEAR);
}

void MessagePanel::OpenNewColorMsg() {
  Open(NEW_COLOR, TextId::MSG_OK, Tx(TextId::MSG_NEW_COLOR));
  Play(Ctx(), SoundId::SE_CLEAR);
}

void MessagePanel::OpenShortage(int restValue) {
  Open(SHORTAGE, TextId::MSG_OK, TxWith(TextId::MSG_SHORTAGE, std::to_string(restValue)));
}

void MessagePanel::OpenGameOver() {
  Open(GAME_OVER, TextId::MSG_OK, Tx(TextId::MSG_GAME_OVER));
  Play(Ctx(), SoundId::SE_PAUSE);
}

void MessagePanel::OpenContinue() {
  Open(CONTINUE, TextId::MSG_CONTINUE, Tx(TextId::MSG_GAME_OVER));
  Play(Ctx(), SoundId::SE_PAUSE);
}

// Also false when a parent of the panel is switched off.
bool MessagePanel::IsOpenMsg() const { return GetObject().IsActiveInHierarchy(); }

void MessagePanel::CloseMsg() { GetObject().SetActive(false); }

void MessagePanel::ButtonOk() {
  switch (mType) {
    case NEW_CATEGORY:
    case SHORTAGE:
      Play(Ctx(), SoundId::SE_PAUSE);
      break;
    // These two lead on to the board where the new thing can be chosen, and play no sound of their
    // own here.
    case NEW_SLIME:
      if (POPUP_PANEL) POPUP_PANEL->ButtonSlimeSelect();
      break;
    case NEW_COLOR:
      if (POPUP_PANEL) POPUP_PANEL->ButtonColorEdit();
      break;
    case GAME_OVER:
      Play(Ctx(), SoundId::SE_BTN_OK);
      if (WORLD_MANAGER) WORLD_MANAGER->DoGiveup();
      break;
    case CONTINUE:
      Play(Ctx(), SoundId::SE_BTN_OK);
      if (WORLD_MANAGER) WORLD_MANAGER->DoContinue();
      break;
    default:
      break;
  }
  // Comes after the action, so a message which that action opened on this panel would be closed as
  // well.
  CloseMsg();
}

void MessagePanel::PanelTouchAction() {
  // These two need the button: closing them by a tap would leave the run neither given up nor
  // continued.
  if (mType == GAME_OVER || mType == CONTINUE) return;
  Play(Ctx(), SoundId::SE_PAUSE);
  CloseMsg();
}

void MessagePanel::ButtonContinue() {
  if (WORLD_MANAGER) WORLD_MANAGER->DoContinue();
}

void MessagePanel::RemapReferences(const engine::CloneMap& map) {
  map.Fix(POPUP_PANEL);
  map.Fix(WORLD_MANAGER);
  map.Fix(TXT_MSG);
  map.Fix(TXT_BTN_LABEL);
  map.Fix(BTN_OK);
}

}  // namespace gw
