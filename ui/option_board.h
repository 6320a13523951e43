#pragma once
// The option board: music and sound volumes in whole steps (shown as numbers), the language
// (which rebuilds the scene in the other language), the keys, reduced motion, full screen,
// deleting the save data, the review link and the credits. A
// developer's star button waits in DEBUG_GROUP, which stays hidden while debug mode is off.
#include "engine/component.h"
#include "present/game_context.h"

namespace engine {
class Object;
class UiSlider;
class UiText;
}  // namespace engine

namespace gw {

class PopupPanel;
class CreditPanel;
class StageDetailBoard;

class OptionBoard : public engine::ComponentOf<OptionBoard>, public UsesGameContext {
 public:
  PopupPanel* POPUP_PANEL = nullptr;
  engine::Object* DEBUG_GROUP = nullptr;
  engine::UiSlider* SLIDER_BGM = nullptr;
  engine::UiSlider* SLIDER_SE = nullptr;
  // The label of the data-delete button, which asks for a second press.
  engine::UiText* TXT_DELETE_LABEL = nullptr;
  // The credits, opened from this board (absent in scenes without them).
  CreditPanel* CREDIT_PANEL = nullptr;
  // The volumes as numbers beside their sliders, and the labels of the two switches.
  engine::UiText* TXT_BGM_VALUE = nullptr;
  engine::UiText* TXT_SE_VALUE = nullptr;
  engine::UiText* TXT_MOTION_LABEL = nullptr;
  engine::UiText* TXT_SCREEN_LABEL = nullptr;
  // Watching a run code from the clipboard: the detail board plays it; the label says when the
  // clipboard holds none.
  StageDetailBoard* STAGE_DETAIL_BOARD = nullptr;
  engine::UiText* TXT_WATCH_LABEL = nullptr;

  void InitOptionBoard();
  void ButtonReview();
  void ButtonDataDelete();
  void ButtonJapanese();
  void ButtonEnglish();
  void ButtonGetStar();
  void OnSliderBgmValueChanged();
  void OnSliderSeValueChanged();
  void ButtonClose();
  // The on-screen data-delete button: the first press asks, the second deletes.
  void ButtonDataDeleteConfirm();
  bool IsDeleteArmed() const { return mDeleteArmed; }
  // One step down or up on a slider (for the buttons beside it, and the keyboard).
  void ButtonBgmDown();
  void ButtonBgmUp();
  void ButtonSeDown();
  void ButtonSeUp();
  void ButtonCredit();
  void ButtonKeys();
  // Reduced motion on and off; full screen and window (both kept in the settings file).
  void ButtonMotion();
  void ButtonScreen();
  void ButtonWatchRun();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void ShowDeleteLabel(int state);
  void ShowValues();
  void ShowSwitches();
  bool mDeleteArmed = false;
};

}  // namespace gw
