#pragma once
// The stage select board: three stages to a row, from the bottom up; every stage with a score
// and the first one without, the rest hidden. Each button shows the stage number and its
// star line.
#include <string>
#include <vector>

#include "core/category_id.h"
#include "engine/component.h"
#include "present/game_context.h"

namespace engine {
class UiText;
}

namespace gw {

class MenuPanel;
class ContentRect;
class StarRow;

class StageSelectButton : public engine::ComponentOf<StageSelectButton>, public UsesGameContext {
 public:
  MenuPanel* MENU_PANEL = nullptr;
  engine::UiText* TXT_LABEL = nullptr;
  engine::UiText* TXT_STAR = nullptr;
  // The pictures that draw TXT_STAR's line.
  StarRow* STAR_ROW = nullptr;
  CategoryId::ID mCategoryId = CategoryId::NUM;
  int mStageNo = 0;

  // False when the stage has no score yet.
  bool InitStageSelectButton(CategoryId::ID category, int stageNo);
  void ButtonAction();

  // ★ for each star taken, ☆ for each missing one; empty for a stage without a score.
  static std::string StarLine(int score, int max);

  void RemapReferences(const engine::CloneMap& map) override;
};

class StageSelectBoard : public engine::ComponentOf<StageSelectBoard>, public UsesGameContext {
 public:
  static constexpr float POS_START_X = -30.0f;
  static constexpr float POS_DIFF_X = 44.0f;
  static constexpr float POS_DIFF_Y = 30.0f;
  // The list shows this many whole rows; it scrolls by whole rows.
  static constexpr int VIEW_ROWS = 6;

  engine::UiText* TXT_CATEGORY_NAME = nullptr;
  engine::UiText* TXT_STAR_NUM = nullptr;
  ContentRect* CONTENT_RECT = nullptr;
  std::vector<StageSelectButton*> LIST_SELECT_BTN;

  void InitStageSelectBoard(CategoryId::ID category);
  // The content height for K stages with a score in a row from stage 1.
  static float ContentHeight(int k);
  // The button of the first stage without a score (or of the last stage), for the focus.
  StageSelectButton* GetNewestButton() const { return mNewest; }

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  StageSelectButton* mNewest = nullptr;
};

}  // namespace gw
