#pragma once
// The colour board: twelve colour sets three to a row, each button in its set's own button
// colour with its number in black or white (whichever reads there), locked ones dark grey
// with the stars they need, and a frame around the set in use. Choosing a set recolours the whole game at once
// (the six shared materials and the background), changes the music and saves the choice;
// the player's own set (ORIGINAL, "?") rolls new random colours every time.
#include <vector>

#include "core/color_set_id.h"
#include "engine/color.h"
#include "engine/component.h"
#include "present/game_context.h"

namespace engine {
class UiImage;
class UiText;
struct Material;
}  // namespace engine

namespace gw {

class BackCamera;
class MessagePanel;
class SlicedImage;
class ColorEditBoard;

class ColorSetButton : public engine::ComponentOf<ColorSetButton>, public UsesGameContext {
 public:
  engine::Material* UI_MATERIAL_BACK = nullptr;
  engine::Material* UI_MATERIAL_FRONT = nullptr;
  MessagePanel* MSG_PANEL = nullptr;
  ColorEditBoard* COLOR_EDIT_BOARD = nullptr;
  engine::UiText* TXT_LABEL = nullptr;
  engine::UiImage* IMG_LOCK = nullptr;
  // The button's own picture, drawn in the set's button colour.
  SlicedImage* IMG_BUTTON = nullptr;
  // The label's size for an open set (its number) and a locked one (the stars it needs).
  float LABEL_FONT_OPEN = 8.0f;
  float LABEL_FONT_LOCKED = 5.0f;
  ColorSetId::ID mColorSetId = ColorSetId::DEFAULT;
  int mRestStarNum = 0;

  void InitColorSetButton(int no, ColorSetId::ID id, int nowStar, int thresholdStar);
  void ButtonAction();

  void RemapReferences(const engine::CloneMap& map) override;
};

class ColorEditBoard : public engine::ComponentOf<ColorEditBoard>, public UsesGameContext {
 public:
  static constexpr float INTERVAL_X = 30.0f;
  static constexpr float INTERVAL_Y = 24.0f;
  static constexpr float BASE_POS_X = 0.0f;
  static constexpr float BASE_POS_Y = 0.0f;
  static constexpr int BTN_X_NUM = 3;

  engine::Material* OBJ_MATERIAL_BACK = nullptr;
  engine::Material* OBJ_MATERIAL_FRONT = nullptr;
  engine::Material* OBJ_MATERIAL_ACCENT = nullptr;
  engine::Material* UI_MATERIAL_BACK = nullptr;
  engine::Material* UI_MATERIAL_FRONT = nullptr;
  engine::Material* UI_MATERIAL_ACCENT = nullptr;
  BackCamera* BACK_CAMERA = nullptr;
  engine::UiText* TXT_TOTAL_STAR = nullptr;
  std::vector<ColorSetButton*> LIST_BTN;
  // The frame that marks the set in use (a sibling of the buttons).
  SlicedImage* IMG_CHOSEN = nullptr;

  void InitColorEditBoard();
  void ChangeColor(ColorSetId::ID id);
  void UpdateCloseButtonColor() {}
  // The button of the chosen set (for the focus).
  ColorSetButton* GetChosenButton() const;
  // Of black and white, the one that reads better on a colour.
  static engine::Color ReadableOn(engine::Color back);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void MarkChosen();
};

}  // namespace gw
