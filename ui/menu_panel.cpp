/*
 * Runs the changes between the menu boards and play. The Open methods go through ChangeBoardType,
 * which chooses the curtain, notes the next board and starts the countdown; at zero
 * UpdateMenuPanel makes that board current, calls ShowBoards and counts down again while the
 * curtain opens. The next and current types therefore differ during the closing half, which is how
 * the code tells the halves apart. UpdateMenuPanel has to be called every frame by the owner, as
 * Update does only the colour refresh.
 */
#include "ui/menu_panel.h"

#include "engine/object.h"
#include "engine/ui_image.h"
#include "present/audio_manager.h"
#include "progress/global.h"
#include "ui/category_select_board.h"
#include "ui/pause_panel.h"
#include "ui/stage_detail_board.h"
#include "ui/stage_select_board.h"
#include "ui/title_board.h"
#include "world/curtain_panel.h"

namespace gw {

namespace {
void SetActive(engine::Component* c, bool on) {
  if (c) c->GetObject().SetActive(on);
}
}  // namespace

void MenuPanel::OpenTitle(bool init) {
  ChangeBoardType(BOARD_TYPE::TITLE);
  // Must follow ChangeBoardType, which sets the full CURTAIN_TIME. With 0.01 of 0.4 left the
  // curtain starts at 1 - 0.025 = 0.975, almost shut.
  if (init) mCurtainCount = INIT_CLOSE_TIME;
}

void MenuPanel::OpenCategorySelect() {
  ChangeBoardType(BOARD_TYPE::CATEGORY_SELECT);
  // The board is filled at once, while the curtain is still closing, so it is ready when
  // ShowBoards reveals it.
  if (CATEGORY_SELECT_BOARD) CATEGORY_SELECT_BOARD->InitCategorySelectBoard();
}

void MenuPanel::OpenStageSelect(CategoryId::ID category) {
  ChangeBoardType(BOARD_TYPE::STAGE_SELECT);
  if (STAGE_SELECT_BOARD) STAGE_SELECT_BOARD->InitStageSelectBoard(category);
}

void MenuPanel::OpenStageDetail(CategoryId::ID category, int stageNo, int score, int deathNum, float clearTime,
                                bool autoPlayFlg) {
  ChangeBoardType(BOARD_TYPE::STAGE_DETAIL);
  // The results are only stored here. ShowBoards passes them on when the curtain is shut, after
  // the board has been made active.
  mTmpCategoryId = category;
  mTmpStageNo = stageNo;
  mTmpScore = score;
  mTmpDeathNum = deathNum;
  mTmpClearTime = clearTime;
  mAutoPlayFlg = autoPlayFlg;
}

void MenuPanel::CloseAllBoard() { ChangeBoardType(BOARD_TYPE::CLOSE); }

void MenuPanel::StartPlayAtOnce() {
  // Equal types and a zero count mean no transition. UpdateMenuPanel then returns at once and
  // would not take the input mask away, so it is switched off below.
  mNextBoardType = mCurrentBoardType = BOARD_TYPE::CLOSE;
  mCurtainCount = 0;
  ShowBoards();
  if (IMG_INPUT_MASK) IMG_INPUT_MASK->GetObject().SetActive(false);
}

void MenuPanel::ChangeBoardType(BOARD_TYPE boardType) {
  using T = CurtainPanel::TYPE;
  T kind = T::STRIPE;
  // Read before it is overwritten with ZERO below, because the curtain depends on the board being
  // left as well as the one being opened.
  const BOARD_TYPE current = mCurrentBoardType;
  switch (boardType) {
    case BOARD_TYPE::CLOSE:
      // Play started from the detail board gets stripes; with auto play, or from elsewhere, it
      // gets the doors.
      kind = current == BOARD_TYPE::STAGE_DETAIL && !mAutoPlayFlg ? T::STRIPE : T::BLOCK_DOOR;
      break;
    case BOARD_TYPE::STAGE_DETAIL:
      kind = current == BOARD_TYPE::CLOSE ? T::STRIPE : T::BLOCK_DOOR;
      break;
    case BOARD_TYPE::STAGE_SELECT:
      kind = current == BOARD_TYPE::STAGE_DETAIL ? T::BLOCK_DOOR : T::STRIPE;
      break;
    default:
      kind = T::STRIPE;
      break;
  }
  if (CURTAIN_PANEL) CURTAIN_PANEL->ChangeType(kind, 0);
  if (kind == T::BLOCK_DOOR) Ctx().audio().PlayOneShotSe(SoundId::SE_GATE);
  mNextBoardType = boardType;
  // ZERO differs from every board that can be asked for, so the transition also runs when the same
  // board is opened again.
  mCurrentBoardType = BOARD_TYPE::ZERO;
  mCurtainCount = CURTAIN_TIME;
}

void MenuPanel::ShowBoards() {
  const BOARD_TYPE t = mCurrentBoardType;
  SetActive(TITLE_BOARD, t == BOARD_TYPE::TITLE);
  SetActive(CATEGORY_SELECT_BOARD, t == BOARD_TYPE::CATEGORY_SELECT);
  SetActive(STAGE_SELECT_BOARD, t == BOARD_TYPE::STAGE_SELECT);
  SetActive(STAGE_DETAIL_BOARD, t == BOARD_TYPE::STAGE_DETAIL);
  if (STAGE_DETAIL_BOARD && t == BOARD_TYPE::STAGE_DETAIL) {
    STAGE_DETAIL_BOARD->InitStageDetailBoard(mTmpCategoryId, mTmpStageNo, mTmpScore, mTmpDeathNum, mTmpClearTime);
    if (mAutoPlayFlg) {
      // The next stage starts as soon as its board stands behind the closed doors.
      STAGE_DETAIL_BOARD->ButtonPlay(false);
      // Set after ButtonPlay, so it replaces whatever count that left. The curtain is shut already
      // and needs no second closing time.
      mCurtainCount = INIT_CLOSE_TIME;
    }
  }
  SetActive(PAUSE_PANEL, mCurrentBoardType == BOARD_TYPE::CLOSE);
  if (COMMON_BOARD) COMMON_BOARD->SetActive(mCurrentBoardType != BOARD_TYPE::CLOSE);
}

void MenuPanel::UpdateMenuPanel(float deltaTime) {
  if (mCurtainCount <= 0) return;
  mCurtainCount -= deltaTime;
  if (mCurtainCount <= 0) {
    mCurtainCount = 0;
    if (mNextBoardType != mCurrentBoardType) {
      mCurrentBoardType = mNextBoardType;
      // Set before ShowBoards, which shortens the count for auto play; the other way round, that
      // short count would be lost.
      mCurtainCount = CURTAIN_TIME;
      ShowBoards();
    }
  }
  const float ratio = mCurtainCount / CURTAIN_TIME;
  // The curtain gets 1 for shut and 0 for open. With 0.1 of 0.4 left the ratio is 0.25: closing
  // passes 0.75, opening passes 0.25.
  if (CURTAIN_PANEL) CURTAIN_PANEL->UpdateCurtain(mNextBoardType == mCurrentBoardType ? ratio : 1 - ratio);
  if (IMG_INPUT_MASK) IMG_INPUT_MASK->GetObject().SetActive(mCurtainCount > 0);
}

void MenuPanel::ButtonBack() {
  // Ignored while the curtain closes, when the current board is ZERO and there is nothing to go
  // back from.
  if (mNextBoardType != mCurrentBoardType) return;
  Ctx().audio().PlayOneShotSe(SoundId::SE_BTN_OK);
  switch (mCurrentBoardType) {
    case BOARD_TYPE::CATEGORY_SELECT: ChangeBoardType(BOARD_TYPE::TITLE); break;
    case BOARD_TYPE::STAGE_SELECT: OpenCategorySelect(); break;
    case BOARD_TYPE::STAGE_DETAIL:
      if (STAGE_DETAIL_BOARD) STAGE_DETAIL_BOARD->ButtonBackStageSelect();
      break;
    default: break;
  }
}

void MenuPanel::Update(float) {
  ShareData& share = Ctx().global().GetShareData();
  if (!share.mMenuPanelColorRefleshFlg) return;
  // Cleared straight away, so one request gives one refresh.
  share.mMenuPanelColorRefleshFlg = false;
  if (TITLE_BOARD && TITLE_BOARD->GetObject().IsActiveInHierarchy())
    TITLE_BOARD->ChangeColorSetId(Ctx().global().GetSystemSD().GetColorSet());
  for (engine::Component* board : {static_cast<engine::Component*>(CATEGORY_SELECT_BOARD),
                                   static_cast<engine::Component*>(STAGE_SELECT_BOARD)}) {
    // Hidden boards must be skipped, as the off and on below would make them appear.
    if (!board || !board->GetObject().IsActiveInHierarchy()) continue;
    // Switching the board off and on replays the pop-in of everything on it.
    board->GetObject().SetActive(false);
    board->GetObject().SetActive(true);
  }
}

void MenuPanel::RemapReferences(const engine::CloneMap& map) {
  map.Fix(PAUSE_PANEL);
  map.Fix(CURTAIN_PANEL);
  map.Fix(IMG_INPUT_MASK);
  map.Fix(COMMON_BOARD);
  map.Fix(TITLE_BOARD);
  map.Fix(CATEGORY_SELECT_BOARD);
  map.Fix(STAGE_SELECT_BOARD);
  map.Fix(STAGE_DETAIL_BOARD);
}

}  // namespace gw
