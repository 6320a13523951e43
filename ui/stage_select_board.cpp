/*
 * Builds the stage list of one category from the saved scores. InitStageSelectBoard clones the
 * first button until there are enough, lets the buttons set themselves up in stage order, and
 * hides those after the first without a score. It then sizes and scrolls the content to bring the
 * newest row into view. A press on a button opens that stage through the menu panel.
 */
#include "ui/stage_select_board.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui_text.h"
#include "present/audio_manager.h"
#include "progress/global.h"
#include "ui/content_rect.h"
#include "ui/menu_panel.h"
#include "ui/star_row.h"

namespace gw {

std::string StageSelectButton::StarLine(int score, int max) {
  std::string s;
  // No score gives an empty line and not a row of hollow stars; 2 of 3 gives ★★☆.
  if (score <= 0) return s;
  for (int k = 0; k < max; ++k) s += k < score ? "★" : "☆";
  return s;
}

bool StageSelectButton::InitStageSelectButton(CategoryId::ID category, int stageNo) {
  mCategoryId = category;
  mStageNo = stageNo;
  if (TXT_LABEL) TXT_LABEL->SetText(std::to_string(stageNo));
  const int score = Ctx().global().GetScoreSD().GetScore(category, stageNo);
  const std::string line = StarLine(score, CategoryId::GetStageStarNum(category));
  if (TXT_STAR) TXT_STAR->SetText(line);
  if (STAR_ROW) STAR_ROW->ShowLine(line);
  return score > 0;
}

void StageSelectButton::ButtonAction() {
  Ctx().audio().PlayOneShotSe(SoundId::SE_BTN_OK);
  if (MENU_PANEL) MENU_PANEL->OpenStageDetail(mCategoryId, mStageNo, 0, 0, 0, false);
}

void StageSelectButton::RemapReferences(const engine::CloneMap& map) {
  map.Fix(MENU_PANEL);
  map.Fix(TXT_LABEL);
  map.Fix(TXT_STAR);
  map.Fix(STAR_ROW);
}

// Whole-number division steps the height once per three stages: k = 1 to 3 gives 210, k = 4 gives
// 240. For k = 0 the division rounds towards zero, so the result is 210 as well. The 30 is the row
// height and must match POS_DIFF_Y.
float StageSelectBoard::ContentHeight(int k) { return static_cast<float>(((k - 1) / 3 + 7) * 30); }

void StageSelectBoard::InitStageSelectBoard(CategoryId::ID category) {
  Global& g = Ctx().global();
  const bool eng = g.IsEnglish();
  if (TXT_CATEGORY_NAME) TXT_CATEGORY_NAME->SetText(CategoryId::GetLongLabel(category, eng));
  if (TXT_STAR_NUM)
    TXT_STAR_NUM->SetText("★ " + std::to_string(g.GetScoreSD().CalcCategoryStarNum(category)) + "/" +
                          std::to_string(CategoryId::GetCategoryStarNum(category)));
  // Cleared before the early return, so that no button of an earlier category is left for the
  // focus.
  mNewest = nullptr;
  if (LIST_SELECT_BTN.empty() || !LIST_SELECT_BTN.front()) return;
  const int n = CategoryId::GetStageNum(category);
  engine::Object& first = LIST_SELECT_BTN.front()->GetObject();
  // The list only grows; for a category with fewer stages the surplus buttons are hidden below.
  while (static_cast<int>(LIST_SELECT_BTN.size()) < n) {
    engine::Object* copy = first.GetScene().Instantiate(first, first.GetParent());
    copy->SetActive(true);
    copy->SetLocalScale({1, 1, 1});
    LIST_SELECT_BTN.push_back(copy->GetComponent<StageSelectButton>());
  }
  // Ends as the number of scored stages before the first gap, which is also the index of the
  // newest button. It stays n when all have a score.
  int k = n;
  bool stop = false;
  for (size_t i = 0; i < LIST_SELECT_BTN.size(); ++i) {
    StageSelectButton* btn = LIST_SELECT_BTN[i];
    const int idx = static_cast<int>(i);
    if (stop || idx >= n) {
      btn->GetObject().SetActive(false);
      continue;
    }
    const bool scored = btn->InitStageSelectButton(category, idx + 1);
    // Rows grow upwards: index 4 is column 1, row 1, at (14, 30).
    btn->GetObject().SetLocalPosition(
        {POS_START_X + POS_DIFF_X * static_cast<float>(idx % 3), POS_DIFF_Y * static_cast<float>(idx / 3), 0});
    btn->GetObject().SetActive(true);
    // Overwritten on each pass, so it ends at the first stage without a score or at the last
    // stage.
    mNewest = btn;
    if (!scored) {
      k = idx;
      stop = true;
    }
  }
  if (CONTENT_RECT) {
    CONTENT_RECT->SetHeight(ContentHeight(k));
    // The newest row in sight a row below the top edge, the rows before it filling the
    // view beneath (at the bottom while there are few).
    // The view's edges fall between rows, so that no row is cut.
    const int newestRow = (k < n ? k : n - 1) / 3;
    // Nothing scrolls up to newest row 4, as 4 + 2 - 6 = 0. With 22 scored stages and more to come
    // the newest row is 7, so 3 rows or 90 units lie below the view.
    const int rowsBelow = std::max(0, newestRow + 2 - VIEW_ROWS);
    CONTENT_RECT->ShowFromBottom(POS_DIFF_Y * static_cast<float>(rowsBelow));
  }
}

void StageSelectBoard::RemapReferences(const engine::CloneMap& map) {
  map.Fix(TXT_CATEGORY_NAME);
  map.Fix(TXT_STAR_NUM);
  map.Fix(CONTENT_RECT);
  for (auto*& b : LIST_SELECT_BTN) map.Fix(b);
}

}  // namespace gw
