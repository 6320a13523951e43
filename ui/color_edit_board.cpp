/*
 * Shows the colour sets as a grid of buttons and applies the chosen one to the game. The board
 * clones and places the buttons and passes each its number and star threshold; a button decides
 * from these whether it is open, and a press leads either to ChangeColor or to a message about the
 * missing stars. ChangeColor writes the shared materials, the background, the save data and the
 * music. The save data is also what the frame follows, so the choice must be stored before
 * MarkChosen runs.
 */
#include "ui/color_edit_board.h"

#include <string>

#include "engine/material.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "present/audio_manager.h"
#include "progress/back_camera.h"
#include "progress/color_set_master.h"
#include "progress/contrast.h"
#include "progress/global.h"
#include "progress/lock_master.h"
#include "progress/my_color_util.h"
#include "progress/random_manager.h"
#include "progress/ui_palette.h"
#include "ui/message_panel.h"
#include "ui/sliced_image.h"

namespace gw {

void ColorSetButton::InitColorSetButton(int no, ColorSetId::ID id, int nowStar, int thresholdStar) {
  mColorSetId = id;
  // Above zero means locked. With a threshold of 30, 24 stars leave 6 to go, while 30 or more give
  // zero or less and the set is open.
  mRestStarNum = thresholdStar - nowStar;
  engine::Color button{1, 1, 1, 1};
  std::string text = "?";
  // ORIGINAL has no fixed colour to show, so it keeps the white button and the question mark set
  // above.
  if (id != ColorSetId::ORIGINAL) {
    button = MyColorUtil::CreateColor(ColorSetMaster::GetColorSetData(id).GetButtonColor());
    text = std::to_string(no);
  }
  float font = LABEL_FONT_OPEN;
  // The lock overrides text and colour for any set, ORIGINAL included. It has to come before the
  // label colour is picked, since that depends on the final button colour.
  if (mRestStarNum > 0) {
    text = "\r\n★" + std::to_string(thresholdStar);
    button = {0.3f, 0.3f, 0.3f, 1};
    font = LABEL_FONT_LOCKED;
  }
  if (IMG_BUTTON) IMG_BUTTON->SetColor(button);
  if (TXT_LABEL) {
    // The set's own label colour (its front or back) does not read on every set's button;
    // black or white always does.
    TXT_LABEL->color = ColorEditBoard::ReadableOn(button);
    TXT_LABEL->fontSize = font;
    TXT_LABEL->SetText(text);
  }
  if (IMG_LOCK) IMG_LOCK->GetObject().SetActive(mRestStarNum > 0);
}

void ColorSetButton::ButtonAction() {
  if (mRestStarNum <= 0) {
    Ctx().audio().PlayOneShotSe(SoundId::SE_BTN_KATI);
    if (COLOR_EDIT_BOARD) COLOR_EDIT_BOARD->ChangeColor(mColorSetId);
  } else {
    Ctx().audio().PlayOneShotSe(SoundId::SE_PAUSE);
    // The message gets the number of stars still missing, not the threshold written on the button.
    if (MSG_PANEL) MSG_PANEL->OpenShortage(mRestStarNum);
  }
}

void ColorSetButton::RemapReferences(const engine::CloneMap& map) {
  map.Fix(MSG_PANEL);
  map.Fix(COLOR_EDIT_BOARD);
  map.Fix(TXT_LABEL);
  map.Fix(IMG_LOCK);
  map.Fix(IMG_BUTTON);
}

void ColorEditBoard::InitColorEditBoard() {
  Global& g = Ctx().global();
  const int total = g.GetScoreSD().CalcTotalStarNum();
  // Brings the cached total up to date; the clear board measures new unlocks from it.
  g.GetShareData().mCacheTotalStarNum = total;
  if (TXT_TOTAL_STAR) TXT_TOTAL_STAR->SetText("★" + std::to_string(total));
  bool locked = false;
  if (!LIST_BTN.empty() && LIST_BTN.front()) {
    engine::Object& first = LIST_BTN.front()->GetObject();
    if (LIST_BTN.size() <= ColorSetId::NUM - 1) {
      // Only missing buttons are cloned, so opening the board again reuses those already made.
      while (LIST_BTN.size() < ColorSetId::NUM) {
        engine::Object* copy = first.GetScene().Instantiate(first, first.GetParent());
        copy->SetLocalScale({1, 1, 1});
        LIST_BTN.push_back(copy->GetComponent<ColorSetButton>());
      }
    }
    for (size_t i = 0; i < LIST_BTN.size(); ++i) {
      // The list index is the set's enum value, so the order of the buttons must match ColorSetId.
      const auto id = static_cast<ColorSetId::ID>(i);
      const int threshold = LockMaster::GetColorLockThresholdValue(id);
      const int idx = static_cast<int>(i);
      LIST_BTN[i]->InitColorSetButton(idx + 1, id, total, threshold);
      if (total < threshold) locked = true;
      // Columns run to the right and rows downwards. Index 4 is column 1 of row 1 and lands at
      // (30, -24).
      LIST_BTN[i]->GetObject().SetLocalPosition({BASE_POS_X + INTERVAL_X * static_cast<float>(idx % BTN_X_NUM),
                                                 BASE_POS_Y - INTERVAL_Y * static_cast<float>(idx / BTN_X_NUM), 0});
    }
  }
  // The star total matters only while something is still locked; with every set open it is hidden.
  if (TXT_TOTAL_STAR) TXT_TOTAL_STAR->GetObject().SetActive(locked);
  // The frame copies a button's position, so this has to follow the placement above.
  MarkChosen();
}

engine::Color ColorEditBoard::ReadableOn(engine::Color back) {
  const engine::Color black{0, 0, 0, 1}, white{1, 1, 1, 1};
  // On a tie black wins.
  return ContrastRatio(black, back) >= ContrastRatio(white, back) ? black : white;
}

void ColorEditBoard::MarkChosen() {
  if (!IMG_CHOSEN) return;
  ColorSetButton* chosen = GetChosenButton();
  engine::Object& frame = IMG_CHOSEN->GetObject();
  frame.SetActive(chosen != nullptr);
  // Copying the local position works because frame and buttons share a parent.
  if (chosen) frame.SetLocalPosition(chosen->GetObject().GetLocalPosition());
}

void ColorEditBoard::ChangeColor(ColorSetId::ID id) {
  Global& g = Ctx().global();
  SystemSaveData& sd = g.GetSystemSD();
  engine::Color back, front, accent;
  SoundId::ID bgm;
  if (id == ColorSetId::ORIGINAL) {
    // One coin flip decides which of background and front is dark. The two calls below get
    // opposite flags, so they never both ask for a dark or both for a light colour.
    const bool dark = Ctx().random().GetRand() < 0.5f;
    sd.mMyColorBack = MyColorUtil::CreateRandomColorValue(dark);
    sd.mMyColorFront = MyColorUtil::CreateRandomColorValue(!dark);
    sd.mMyColorAccent = MyColorUtil::CreateRandomColorValue(false);
    // The colours are built from the values just put into the save data, so what is shown and what
    // is saved agree.
    back = MyColorUtil::CreateColor(sd.mMyColorBack);
    front = MyColorUtil::CreateColor(sd.mMyColorFront);
    accent = MyColorUtil::CreateColor(sd.mMyColorAccent);
    // The player's own set has no music of its own choosing: it plays that of the fixed set picked
    // last, which the other branch remembers through SetMyBgmColorSet.
    bgm = ColorSetMaster::GetColorSetData(sd.GetMyBgmColorSet()).mBgm;
  } else {
    const ColorSetData& data = ColorSetMaster::GetColorSetData(id);
    back = MyColorUtil::CreateColor(data.mBackColorValue);
    front = MyColorUtil::CreateColor(data.mFrontColorValue);
    accent = MyColorUtil::CreateColor(data.mAccentColorValue);
    bgm = data.mBgm;
    sd.SetMyBgmColorSet(id);
  }
  if (OBJ_MATERIAL_BACK) OBJ_MATERIAL_BACK->color = back;
  if (OBJ_MATERIAL_FRONT) OBJ_MATERIAL_FRONT->color = front;
  if (OBJ_MATERIAL_ACCENT) OBJ_MATERIAL_ACCENT->color = accent;
  // The interface takes the objects' colours role by role, as far as they read: where a
  // pair falls short of 4.5 : 1 it takes the nearest palette that does.
  const UiPalette ui = MakeUiPalette(back, front, accent);
  if (UI_MATERIAL_BACK) UI_MATERIAL_BACK->color = ui.back;
  if (UI_MATERIAL_FRONT) UI_MATERIAL_FRONT->color = ui.front;
  if (UI_MATERIAL_ACCENT) UI_MATERIAL_ACCENT->color = ui.accent;
  if (BACK_CAMERA) BACK_CAMERA->SetBackCameraColor(back);
  // Must precede both the save and MarkChosen, which finds its button through this value.
  sd.SetColorSet(id);
  g.SaveSystemSD();
  AudioManager& audio = Ctx().audio();
  audio.StopBgm();
  audio.PlayBgm(bgm, true);
  g.GetShareData().mMenuPanelColorRefleshFlg = true;
  MarkChosen();
}

ColorSetButton* ColorEditBoard::GetChosenButton() const {
  const ColorSetId::ID id = Ctx().global().GetSystemSD().GetColorSet();
  for (ColorSetButton* b : LIST_BTN)
    if (b && b->mColorSetId == id) return b;
  // If no button carries the saved set, the first one stands in, so frame and focus still have a
  // target. An empty list gives null.
  return LIST_BTN.empty() ? nullptr : LIST_BTN.front();
}

// The materials are left out on purpose of sharing: a cloned board goes on recolouring the same
// ones.
void ColorEditBoard::RemapReferences(const engine::CloneMap& map) {
  map.Fix(BACK_CAMERA);
  map.Fix(TXT_TOTAL_STAR);
  for (auto*& b : LIST_BTN) map.Fix(b);
  map.Fix(IMG_CHOSEN);
}

}  // namespace gw
