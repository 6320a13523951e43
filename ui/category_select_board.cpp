/*
 * Builds the course list from the star total. The board stores the total in the shared data,
 * clones its first button until there are BUTTON_NUM, then shows or hides each button by its
 * threshold and has the shown ones write their label, star count and new mark. A press passes the
 * button's stored category to the menu panel, so a button has to be initialised before it is
 * pressed.
 */
#include "ui/category_select_board.h"

#include <cstdio>

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui_text.h"
#include "present/audio_manager.h"
#include "progress/global.h"
#include "progress/lock_master.h"
#include "ui/content_rect.h"
#include "ui/menu_panel.h"

namespace gw {

std::string CategorySelectButton::StarText(int now, int max) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "★ %2d/%d", now, max);
  return buf;
}

void CategorySelectButton::InitCategorySelectButton(CategoryId::ID category) {
  Global& g = Ctx().global();
  mCategoryId = category;
  const int n = g.GetScoreSD().CalcCategoryStarNum(category);
  if (TXT_LABEL) TXT_LABEL->SetText(CategoryId::GetLongLabel(category, g.IsEnglish()));
  if (TXT_STAR) TXT_STAR->SetText(StarText(n, CategoryId::GetCategoryStarNum(category)));
  if (TXT_NEW) TXT_NEW->GetObject().SetActive(n <= 0);
}

void CategorySelectButton::ButtonAction() {
  Ctx().audio().PlayOneShotSe(SoundId::SE_BTN_OK);
  if (MENU_PANEL) MENU_PANEL->OpenStageSelect(mCategoryId);
}

void CategorySelectButton::RemapReferences(const engine::CloneMap& map) {
  map.Fix(MSG_PANEL);
  map.Fix(MENU_PANEL);
  map.Fix(TXT_LABEL);
  map.Fix(TXT_STAR);
  map.Fix(TXT_NEW);
}

void CategorySelectBoard::InitCategorySelectBoard() {
  Global& g = Ctx().global();
  const int total = g.GetScoreSD().CalcTotalStarNum();
  // The clear board compares this cached total with the one after a run to find new unlocks.
  g.GetShareData().mCacheTotalStarNum = total;
  if (LIST_SELECT_BTN.empty() || !LIST_SELECT_BTN.front()) return;
  if (LIST_SELECT_BTN.size() <= BUTTON_NUM - 1) {
    engine::Object& first = LIST_SELECT_BTN.front()->GetObject();
    // The first button is the template. A second call finds the list already filled and clones
    // nothing.
    while (LIST_SELECT_BTN.size() < BUTTON_NUM) {
      engine::Object* copy = first.GetScene().Instantiate(first, first.GetParent());
      copy->SetActive(true);
      copy->SetLocalScale({1, 1, 1});
      LIST_SELECT_BTN.push_back(copy->GetComponent<CategorySelectButton>());
    }
  }
  int open = 0;
  for (size_t i = 0; i < LIST_SELECT_BTN.size(); ++i) {
    CategorySelectButton* btn = LIST_SELECT_BTN[i];
    // Index 0 stands for enum value 1, so the list order must follow the enum.
    const auto c = static_cast<CategoryId::ID>(i + 1);
    const bool locked = total < LockMaster::GetCategoryLockThresholdValue(c);
    btn->GetObject().SetActive(!locked);
    if (!locked) {
      btn->InitCategorySelectButton(c);
      // Only opened courses add to the maximum, so the figure after the slash grows with each
      // unlock.
      open += CategoryId::GetCategoryStarNum(c);
    }
    btn->GetObject().SetLocalPosition({POS_START_X, static_cast<float>(i) * POS_DIFF_Y, 0});
  }
  if (TXT_STAR_NUM) TXT_STAR_NUM->SetText("★ " + std::to_string(total) + "/" + std::to_string(open));
  if (CONTENT_RECT) {
    // The height goes first, because ShowFromBottom works out its offset from it.
    CONTENT_RECT->SetHeight(CONTENT_HEIGHT);
    CONTENT_RECT->ShowFromBottom(0);
  }
}

void CategorySelectBoard::RemapReferences(const engine::CloneMap& map) {
  map.Fix(TXT_STAR_NUM);
  map.Fix(CONTENT_RECT);
  for (auto*& b : LIST_SELECT_BTN) map.Fix(b);
}

}  // namespace gw
