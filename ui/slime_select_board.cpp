/*
 * Fills a grid of slime buttons according to the player's total stars and applies the slime
 * picked. InitSlimeSelectBoard adds up the stars, clones the first button until there is one per
 * slime, sets each up as open or locked, and ends by applying the saved slime through ChangeSlime.
 * A press on an open button takes the same path, while a locked one opens the shortage message.
 * Update then animates the sprites that ChangeSlime loaded.
 */
#include "ui/slime_select_board.h"

#include <cmath>

#include "core/category_id.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "present/audio_manager.h"
#include "progress/global.h"
#include "progress/lock_master.h"
#include "ui/message_panel.h"
#include "ui/sliced_image.h"
#include "world/world_manager.h"

namespace gw {

namespace {
void ShowObj(engine::Component* c, bool on) {
  if (c) c->GetObject().SetActive(on);
}
}  // namespace

void SlimeSelectButton::InitSlimeSelectButton(SlimeId::ID id) {
  mSlimeId = id;
  // Zero marks the button as open; ButtonAction tests this number alone.
  mRestStarNum = 0;
  ShowObj(IMG_SLIME, true);
  ShowObj(IMG_LOCK, false);
  ShowObj(TXT_STAR, false);
  const auto& sprites = engine::LoadSprites(SlimeId::GetFilePath(id));
  // Sprite 1 is also the first picture of the board's animation. A shorter list leaves the old
  // picture in place.
  if (sprites.size() > 1 && IMG_SLIME) IMG_SLIME->sprite = sprites[1];
  if (IMG_BUTTON) IMG_BUTTON->SetOpacity(1);
}

void SlimeSelectButton::InitSlimeLockButton(SlimeId::ID id, int nowStar, int thresholdStar) {
  mSlimeId = id;
  // Above zero whenever the board calls this, since it does so only below the threshold: 12 stars
  // of 20 leave 8, the number the shortage message gets. The label shows the full 20.
  mRestStarNum = thresholdStar - nowStar;
  ShowObj(IMG_SLIME, false);
  ShowObj(IMG_LOCK, true);
  ShowObj(TXT_STAR, true);
  if (TXT_STAR) TXT_STAR->SetText("\r\n★" + std::to_string(thresholdStar));
  if (IMG_BUTTON) IMG_BUTTON->SetOpacity(0.5f);
}

void SlimeSelectButton::ButtonAction() {
  if (mRestStarNum <= 0) {
    Ctx().audio().PlayOneShotSe(SoundId::SE_JUMP);
    if (SLIME_SELECT_BOARD) SLIME_SELECT_BOARD->ChangeSlime(mSlimeId);
  } else {
    Ctx().audio().PlayOneShotSe(SoundId::SE_PAUSE);
    if (MSG_PANEL) MSG_PANEL->OpenShortage(mRestStarNum);
  }
}

void SlimeSelectButton::RemapReferences(const engine::CloneMap& map) {
  map.Fix(MSG_PANEL);
  map.Fix(SLIME_SELECT_BOARD);
  map.Fix(IMG_SLIME);
  map.Fix(IMG_LOCK);
  map.Fix(TXT_STAR);
  map.Fix(IMG_BUTTON);
}

std::string SlimeSelectBoard::CreateMeter(int value, int max) {
  std::string s;
  // 4 of 6 gives ●●●●○○. A value above max fills all circles and never lengthens the meter.
  for (int k = 0; k < max; ++k) s += k < value ? "●" : "○";
  return s;
}

void SlimeSelectBoard::InitSlimeSelectBoard() {
  Global& g = Ctx().global();
  int total = 0;
  // Counts on the category ids from ZERO to HARD being consecutive.
  for (int c = CategoryId::ZERO; c <= CategoryId::HARD; ++c)
    total += g.GetScoreSD().CalcCategoryStarNum(static_cast<CategoryId::ID>(c));
  g.GetShareData().mCacheTotalStarNum = total;
  if (TXT_TOTAL_STAR) TXT_TOTAL_STAR->SetText("★" + std::to_string(total));
  bool locked = false;
  // The first button is the template for the others; without it the grid is skipped, but the saved
  // slime is still applied below.
  if (!LIST_BTN.empty() && LIST_BTN.front()) {
    engine::Object& first = LIST_BTN.front()->GetObject();
    if (LIST_BTN.size() <= SlimeId::NUM - 1) {
      while (LIST_BTN.size() < SlimeId::NUM) {
        engine::Object* copy = first.GetScene().Instantiate(first, first.GetParent());
        copy->SetLocalScale({1, 1, 1});
        LIST_BTN.push_back(copy->GetComponent<SlimeSelectButton>());
      }
    }
    for (size_t i = 0; i < LIST_BTN.size(); ++i) {
      // The position in the list is the slime's id, so the order of LIST_BTN matters.
      const auto id = static_cast<SlimeId::ID>(i);
      const int threshold = LockMaster::GetSlimeLockThresholdValue(id);
      // Reaching the threshold exactly opens the slime.
      if (total < threshold) {
        LIST_BTN[i]->InitSlimeLockButton(id, total, threshold);
        locked = true;
      } else {
        LIST_BTN[i]->InitSlimeSelectButton(id);
      }
      const int idx = static_cast<int>(i);
      // Rows grow downwards: index 5 is column 2, row 1, at (60, -24).
      LIST_BTN[i]->GetObject().SetLocalPosition(
          {INTERVAL_X * static_cast<float>(idx % BTN_X_NUM), -INTERVAL_Y * static_cast<float>(idx / BTN_X_NUM), 0});
    }
  }
  // The total matters only while there is something left to unlock.
  if (TXT_TOTAL_STAR) TXT_TOTAL_STAR->GetObject().SetActive(locked);
  // Opening the board therefore also puts the slime into the world again and saves the system
  // data.
  ChangeSlime(g.GetSystemSD().GetSlimeId());
}

void SlimeSelectBoard::ChangeSlime(SlimeId::ID id) {
  if (WORLD_MANAGER) WORLD_MANAGER->InitUnitSlime(id);
  mSlimeSpriteArray = engine::LoadSprites(SlimeId::GetFilePath(id));
  if (TXT_STATUS)
    TXT_STATUS->SetText("LIFE " + CreateMeter(SlimeId::GetStatusLife(id), 6) + "\r\nMOVE " +
                        CreateMeter(SlimeId::GetStatusMove(id), 6) + "\r\nJUMP " +
                        CreateMeter(SlimeId::GetStatusJump(id), 6));
  Global& g = Ctx().global();
  g.GetSystemSD().SetSlimeId(id);
  g.SaveSystemSD();
  // The picture right away (the animation takes over at the next frame).
  if (IMG_SLIME && mSlimeSpriteArray.size() > 1) IMG_SLIME->sprite = mSlimeSpriteArray[1];
}

SlimeSelectButton* SlimeSelectBoard::GetChosenButton() const {
  const SlimeId::ID id = Ctx().global().GetSystemSD().GetSlimeId();
  // Matches on mSlimeId, which is STANDARD on each button until the board has been initialised.
  // With no match the first button is returned, with an empty list null.
  for (SlimeSelectButton* b : LIST_BTN)
    if (b && b->mSlimeId == id) return b;
  return LIST_BTN.empty() ? nullptr : LIST_BTN.front();
}

void SlimeSelectBoard::Update(float deltaTime) {
  float c = mSlimeActionCount - deltaTime;
  if (c <= 0) c = SLIME_ACTION_TIME;
  mSlimeActionCount = c;
  if (mSlimeSpriteArray.size() > 4 && IMG_SLIME) {
    // c falls from 0.5 to 0, so 1 - 2c rises from 0 to 1 and pictures 1 to 4 each last an eighth
    // of a second: c = 0.3 gives 1 + floor(1.6) = 2. The factor 2 is one over SLIME_ACTION_TIME,
    // so the two must change together.
    int k = 1 + static_cast<int>(std::floor((1 - 2 * c) * 4));
    if (k < 1) k = 1;
    if (k > 4) k = 4;
    IMG_SLIME->sprite = mSlimeSpriteArray[static_cast<size_t>(k)];
  }
}

void SlimeSelectBoard::RemapReferences(const engine::CloneMap& map) {
  map.Fix(WORLD_MANAGER);
  map.Fix(TXT_TOTAL_STAR);
  for (auto*& b : LIST_BTN) map.Fix(b);
  map.Fix(IMG_SLIME);
  map.Fix(TXT_STATUS);
}

}  // namespace gw
