// Board changes: the curtain kind for each pair of boards, the gate sound, the two halves of
// a transition, redirects while one runs, and the colour refresh.
#include "menu_fixture.h"
#include "ui/category_select_board.h"
#include "ui/on_enable_effector.h"
#include "ui/title_board.h"
#include "world/curtain_panel.h"

namespace {

using gw::CategoryId;
using gw::SoundId;
using Curtain = gw::CurtainPanel::TYPE;

// StandOn brings a case to its starting board and waits there, while Open only starts a change, so
// that the test can look at the running transition.
struct MenuTransition : gwtest::MenuFixture {
  // Opens a board at once (as a finished transition), so that a case starts from it.
  void StandOn(Board b) {
    switch (b) {
      case Board::TITLE: menu->OpenTitle(false); break;
      case Board::CATEGORY_SELECT: menu->OpenCategorySelect(); break;
      case Board::STAGE_SELECT: menu->OpenStageSelect(CategoryId::SHORT); break;
      case Board::STAGE_DETAIL: menu->OpenStageDetail(CategoryId::SHORT, 1, 0, 0, 0, false); break;
      case Board::CLOSE: menu->CloseAllBoard(); break;
      default: break;
    }
    Settle();
    // A failing assertion returns from StandOn only, so the calling case still runs on, from the
    // wrong board.
    ASSERT_EQ(Current(), b);
  }
  void Open(Board b, bool autoPlay = false) {
    switch (b) {
      case Board::TITLE: menu->OpenTitle(false); break;
      case Board::CATEGORY_SELECT: menu->OpenCategorySelect(); break;
      case Board::STAGE_SELECT: menu->OpenStageSelect(CategoryId::SHORT); break;
      // Stage 2, where StandOn uses stage 1, so a change from detail board to detail board really
      // asks for another stage.
      case Board::STAGE_DETAIL: menu->OpenStageDetail(CategoryId::SHORT, 2, 0, 0, 0, autoPlay); break;
      case Board::CLOSE: menu->CloseAllBoard(); break;
      default: break;
    }
  }
};

// Starts the scene by hand, because the very first frame matters here: with no earlier board to
// hide, the closing half ends after one frame and only the opening half takes its time.
TEST_F(MenuTransition, TheFirstTitleOnlyOpens) {
  app->Start(gw::kGameScene);
  gw::AdServices::Video();
  Frames(1);
  Bind();
  EXPECT_EQ(Current(), Board::TITLE) << "one frame of closing";
  // The opening half has just begun with the full curtain time; the tolerance allows for the one
  // frame that may already have been taken off.
  EXPECT_NEAR(menu->mCurtainCount, gw::MenuPanel::CURTAIN_TIME, 1.0f / 60.0f);
  EXPECT_EQ(menu->CURTAIN_PANEL->mType, Curtain::STRIPE);
  EXPECT_EQ(Se(SoundId::SE_GATE), 0);
  Seconds(0.4f);
  EXPECT_FALSE(menu->IsInTransition());
  EXPECT_FALSE(menu->IMG_INPUT_MASK->GetObject().IsActiveSelf());
  EXPECT_TRUE(menu->TITLE_BOARD->GetObject().IsActiveSelf());
  EXPECT_TRUE(menu->COMMON_BOARD->IsActiveSelf());
  EXPECT_FALSE(pause->GetObject().IsActiveSelf());
}

TEST_F(MenuTransition, CurtainKindsAndTheGateSound) {
  StartGame();
  struct Case {
    Board from, to;
    bool autoPlay;
    Curtain kind;
  };
  // The doors belong to changes into the detail board from a menu board, to the way back to stage
  // select, and to leaving the title for play. Between the detail board and play, and among the
  // other menu boards, it is the stripes.
  const Case cases[] = {
      {Board::STAGE_DETAIL, Board::CLOSE, false, Curtain::STRIPE},
      {Board::TITLE, Board::CLOSE, false, Curtain::BLOCK_DOOR},
      {Board::CLOSE, Board::STAGE_DETAIL, false, Curtain::STRIPE},
      {Board::STAGE_SELECT, Board::STAGE_DETAIL, false, Curtain::BLOCK_DOOR},
      {Board::STAGE_DETAIL, Board::STAGE_DETAIL, false, Curtain::BLOCK_DOOR},
      {Board::STAGE_DETAIL, Board::STAGE_SELECT, false, Curtain::BLOCK_DOOR},
      {Board::CATEGORY_SELECT, Board::STAGE_SELECT, false, Curtain::STRIPE},
      {Board::STAGE_SELECT, Board::CATEGORY_SELECT, false, Curtain::STRIPE},
      {Board::CATEGORY_SELECT, Board::TITLE, false, Curtain::STRIPE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to));
    StandOn(c.from);
    // Read after StandOn, whose own transition may already have sounded the gate.
    const int gates = Se(SoundId::SE_GATE);
    Open(c.to, c.autoPlay);
    EXPECT_EQ(menu->CURTAIN_PANEL->mType, c.kind);
    EXPECT_EQ(Se(SoundId::SE_GATE), gates + (c.kind == Curtain::BLOCK_DOOR ? 1 : 0));
    EXPECT_EQ(Current(), Board::ZERO);
    EXPECT_TRUE(menu->IsOpenMenu()) << "the menu counts as open during every transition";
    // Lets the change finish, so that the next StandOn starts a new one and does not redirect this
    // one.
    Settle();
  }
}

TEST_F(MenuTransition, HalvesLastCurtainTimeAndTheBoardSwitchesInBetween) {
  StartGame();
  menu->OpenCategorySelect();
  // One frame short of the 0.4 s half, so the single frame that follows is the one that switches
  // the boards.
  Seconds(0.4f - 1.0f / 60.0f);
  EXPECT_EQ(Current(), Board::ZERO);
  EXPECT_TRUE(menu->TITLE_BOARD->GetObject().IsActiveSelf()) << "the old board stays behind the curtain";
  Frames(1);
  EXPECT_EQ(Current(), Board::CATEGORY_SELECT);
  EXPECT_FALSE(menu->TITLE_BOARD->GetObject().IsActiveSelf());
  EXPECT_TRUE(menu->CATEGORY_SELECT_BOARD->GetObject().IsActiveSelf());
  EXPECT_TRUE(menu->IMG_INPUT_MASK->GetObject().IsActiveSelf());
  Seconds(0.4f);
  EXPECT_FALSE(menu->IsInTransition());
  EXPECT_FALSE(menu->IMG_INPUT_MASK->GetObject().IsActiveSelf());
}

TEST_F(MenuTransition, ASecondChangeRedirectsTheRunningOne) {
  StartGame();
  menu->OpenCategorySelect();
  Seconds(0.3f);
  // In the closing half: the new target takes over and the closing starts again, from an
  // open curtain, with the full time.
  menu->OpenStageDetail(CategoryId::SHORT, 1, 0, 0, 0, false);
  EXPECT_EQ(menu->mNextBoardType, Board::STAGE_DETAIL);
  // Of the first closing 0.1 s was left. The count is back at the full time, so the switch comes
  // 0.4 s after the redirect and 0.7 s after the first call.
  EXPECT_FLOAT_EQ(menu->mCurtainCount, gw::MenuPanel::CURTAIN_TIME);
  EXPECT_EQ(menu->CURTAIN_PANEL->mType, Curtain::BLOCK_DOOR) << "from ZERO the detail board comes behind doors";
  Seconds(0.4f);
  EXPECT_EQ(Current(), Board::STAGE_DETAIL);
  // The first target was dropped before its switch, so its board must not have been turned on.
  EXPECT_FALSE(menu->CATEGORY_SELECT_BOARD->GetObject().IsActiveSelf());
  // Back during the opening half starts a new transition at once.
  menu->ButtonBack();
  EXPECT_EQ(menu->mNextBoardType, Board::STAGE_SELECT);
  EXPECT_EQ(Current(), Board::ZERO);
  // And back during its closing half does nothing.
  menu->ButtonBack();
  EXPECT_EQ(menu->mNextBoardType, Board::STAGE_SELECT);
}

TEST_F(MenuTransition, AColourChangeRefreshesTheShownBoard) {
  StartGame();
  menu->OpenCategorySelect();
  Settle();
  // The pop-in has to run down to 0 first, or a time above 0 after the refresh would prove
  // nothing.
  Seconds(1.0f);
  auto* pop = menu->CATEGORY_SELECT_BOARD->GetObject().GetComponent<gw::OnEnableEffector>();
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(pop->GetActionTime(), 0.0f) << "the pop-in has run out";
  gw::Global::Instance().GetShareData().mMenuPanelColorRefleshFlg = true;
  Frames(1);
  EXPECT_FALSE(gw::Global::Instance().GetShareData().mMenuPanelColorRefleshFlg);
  EXPECT_GT(pop->GetActionTime(), 0.0f) << "switched off and on, the board pops in again";
  // On the title the logo takes the new set's beat; the player's own set beats to the
  // music it plays.
  menu->OpenTitle(false);
  Settle();
  gw::SystemSaveData& sd = gw::Global::Instance().GetSystemSD();
  // ORIGINAL has no fixed music: the second setting names the set whose music it plays. With FANCY
  // there, the logo is expected to beat to BGM_FANCY. Both are set before the flag, since the
  // refresh reads them.
  sd.SetColorSet(gw::ColorSetId::ORIGINAL);
  sd.SetMyBgmColorSet(gw::ColorSetId::FANCY);
  gw::Global::Instance().GetShareData().mMenuPanelColorRefleshFlg = true;
  Frames(1);
  EXPECT_FLOAT_EQ(menu->TITLE_BOARD->mActionTime, gw::SoundId::GetLogoActionTime(gw::SoundId::BGM_FANCY));
}

}  // namespace
