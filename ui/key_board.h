#pragma once
// The key board (a popup opened from the options): the keys of left, right, jump and back,
// two for each on the keyboard and two on a controller, one device shown at a time. Pressing
// a slot waits for the next key of that device, which then serves that action alone; a tap
// anywhere or a few seconds without a key leave the slot as it was. Reset puts back the keys
// of a new game. Every change is saved in the settings file and takes effect at once.
#include <vector>

#include "core/game_action.h"
#include "engine/component.h"
#include "present/game_context.h"
#include "engine/input.h"

namespace engine {
class UiText;
struct Material;
}  // namespace engine

namespace gw {

class KeyBoard;
class PopupPanel;
class SlicedImage;

// One slot of the board: an action's key number `mSlot` on the device shown.
class KeyCell : public engine::ComponentOf<KeyCell>, public UsesGameContext {
 public:
  KeyBoard* KEY_BOARD = nullptr;
  engine::UiText* TXT_LABEL = nullptr;
  GameAction mAction = GameAction::LEFT;
  int mSlot = 0;

  void ButtonAction();
  void RemapReferences(const engine::CloneMap& map) override;
};

class KeyBoard : public engine::ComponentOf<KeyBoard>, public UsesGameContext {
 public:
  static constexpr float CAPTURE_TIME = 6.0f;

  KeyBoard() { SetWantsUpdate(true); }

  PopupPanel* POPUP_PANEL = nullptr;
  // The two tabs; the shown device's face takes the accent colour.
  SlicedImage* IMG_TAB_KEYBOARD = nullptr;
  SlicedImage* IMG_TAB_CONTROLLER = nullptr;
  engine::Material* TAB_MATERIAL_ON = nullptr;
  engine::Material* TAB_MATERIAL_OFF = nullptr;
  engine::UiText* TXT_HINT = nullptr;
  // Action by action, slot by slot.
  std::vector<KeyCell*> LIST_CELL;

  void InitKeyBoard();
  void ButtonKeyboard();
  void ButtonController();
  void ButtonReset();
  // Back to the option board.
  void ButtonClose();
  void StartCapture(GameAction action, int slot);
  void CancelCapture();

  engine::KeyDevice GetDevice() const { return mDevice; }
  bool IsCapturing() const { return mCapture != nullptr; }
  // While a slot waits for a key, and until the key it took is let go: the keys go to the
  // board then, not to the menus or the back action.
  bool IsTakingKeys() const { return IsCapturing() || mTaken != engine::Key::Count; }

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Update(float deltaTime) override;

 private:
  void ShowDevice(engine::KeyDevice device);
  void Refresh();
  void Changed();

  engine::KeyDevice mDevice = engine::KeyDevice::Keyboard;
  KeyCell* mCapture = nullptr;
  float mCaptureLeft = 0;
  engine::Key mTaken = engine::Key::Count;
};

}  // namespace gw
