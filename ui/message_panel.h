#pragma once
// The one-button message box: unlock announcements after a clear, a shortage of stars for a
// locked slime or colour set, and game over or continue after the last life. The button does
// something different for each kind; a touch beside it closes all but game over and continue.
#include <string>

#include "engine/component.h"
#include "present/game_context.h"
#include "present/texts.h"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace gw {

class PopupPanel;
class WorldManager;

class MessagePanel : public engine::ComponentOf<MessagePanel>, public UsesGameContext {
 public:
  enum TYPE { ZERO = 0, NEW_CATEGORY = 1, NEW_SLIME = 2, NEW_COLOR = 3, SHORTAGE = 4, GAME_OVER = 5, CONTINUE = 6 };

  PopupPanel* POPUP_PANEL = nullptr;
  WorldManager* WORLD_MANAGER = nullptr;
  engine::UiText* TXT_MSG = nullptr;
  engine::UiText* TXT_BTN_LABEL = nullptr;
  // The button (where the focus goes while the message is open).
  engine::UiButton* BTN_OK = nullptr;
  TYPE mType = ZERO;

  void OpenNewCategoryMsg();
  void OpenNewSlimeMsg();
  void OpenNewColorMsg();
  void OpenShortage(int restValue);
  void OpenGameOver();
  void OpenContinue();
  bool IsOpenMsg() const;
  void CloseMsg();
  void ButtonOk();
  void PanelTouchAction();
  void ButtonContinue();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void Open(TYPE type, TextId label, const std::string& text);
};

}  // namespace gw
