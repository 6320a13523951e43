#pragma once
// The menus of the game scene: the title, course select, stage select and stage detail
// boards share one screen and one curtain. Every change of board is a two-half transition:
// the curtain closes over CURTAIN_TIME, the boards switch while it is shut, and it opens
// again over the same time. While no board is shown (CLOSE) the stage is being played.
#include <vector>

#include "core/category_id.h"
#include "engine/component.h"
#include "present/game_context.h"

namespace engine {
class Object;
class UiImage;
}  // namespace engine

namespace gw {

class PausePanel;
class CurtainPanel;
class TitleBoard;
class CategorySelectBoard;
class StageSelectBoard;
class StageDetailBoard;
class CategorySelectButton;
class StageSelectButton;

class MenuPanel : public engine::ComponentOf<MenuPanel>, public UsesGameContext {
 public:
  enum class BOARD_TYPE { ZERO = 0, CLOSE = 1, TITLE = 2, CATEGORY_SELECT = 3, STAGE_SELECT = 4, STAGE_DETAIL = 5 };
  static constexpr float CURTAIN_TIME = 0.4f;
  // The closing half of the very first opening, which in effect only opens.
  static constexpr float INIT_CLOSE_TIME = 0.01f;

  MenuPanel() { SetWantsUpdate(true); }

  PausePanel* PAUSE_PANEL = nullptr;
  CurtainPanel* CURTAIN_PANEL = nullptr;
  engine::UiImage* IMG_INPUT_MASK = nullptr;
  engine::Object* COMMON_BOARD = nullptr;
  TitleBoard* TITLE_BOARD = nullptr;
  CategorySelectBoard* CATEGORY_SELECT_BOARD = nullptr;
  StageSelectBoard* STAGE_SELECT_BOARD = nullptr;
  StageDetailBoard* STAGE_DETAIL_BOARD = nullptr;
  std::vector<CategorySelectButton*> LIST_CATEGORY_SELECT_BUTTON;
  std::vector<StageSelectButton*> LIST_STAGE_SELECT_BUTTON;

  BOARD_TYPE mNextBoardType = BOARD_TYPE::ZERO;
  BOARD_TYPE mCurrentBoardType = BOARD_TYPE::ZERO;
  float mCurtainCount = 0;
  CategoryId::ID mTmpCategoryId = CategoryId::ZERO;
  int mTmpStageNo = 1;
  int mTmpScore = 0;
  int mTmpDeathNum = 0;
  float mTmpClearTime = 0;
  bool mAutoPlayFlg = false;

  void OpenTitle(bool init);
  void OpenCategorySelect();
  void OpenStageSelect(CategoryId::ID category);
  void OpenStageDetail(CategoryId::ID category, int stageNo, int score, int deathNum, float clearTime,
                       bool autoPlayFlg);
  void CloseAllBoard();
  // Straight into play without a transition (a stage asked for on the command line).
  void StartPlayAtOnce();
  void UpdateMenuPanel(float deltaTime);
  void ButtonBack();
  bool IsOpenMenu() const { return mCurrentBoardType != BOARD_TYPE::CLOSE; }
  BOARD_TYPE GetCurrentBoardType() const { return mCurrentBoardType; }
  // A transition runs (either half); touches are masked meanwhile.
  bool IsInTransition() const { return mCurtainCount > 0; }

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  // The colour refresh after a colour set change.
  void Update(float deltaTime) override;

 private:
  void ChangeBoardType(BOARD_TYPE boardType);
  void ShowBoards();
};

}  // namespace gw
