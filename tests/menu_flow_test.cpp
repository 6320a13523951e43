// The menus driven as a player drives them: taps on the buttons, the back key and the arrow
// keys, through the whole road of a stage and back to the title.
#include <filesystem>

#include "menu_fixture.h"
#include "core/sound_id.h"
#include "ui/category_select_board.h"
#include "ui/clear_board.h"
#include "ui/menu_focus.h"
#include "ui/sliced_image.h"
#include "ui/stage_detail_board.h"
#include "ui/stage_select_board.h"
#include "world/curtain_panel.h"
#include "world/pad.h"
#include "engine/ui_scroll_view.h"

namespace {

using engine::Key;
using gw::CategoryId;
using gw::SoundId;

// The accessors look a board or button up again on each call instead of keeping a pointer, so a
// test can use them before and after any board change.
struct MenuFlow : gwtest::MenuFixture {
  gw::StageDetailBoard* Detail() const { return menu->STAGE_DETAIL_BOARD; }
  gw::ClearBoard* Clear() const { return menu->STAGE_DETAIL_BOARD->CLEAR_BOARD; }
  engine::UiButton* TitleStart() const { return manager->MENU_FOCUS->BTN_TITLE_START; }
  // Indices count from 0 while stages count from 1: tapping StageButton(0) opens stage 1. The list
  // entries are components of their own, so the UiButton is fetched from the object they sit on.
  engine::UiButton* CourseButton(int i) const {
    return menu->CATEGORY_SELECT_BOARD->LIST_SELECT_BTN[static_cast<size_t>(i)]->GetObject().GetComponent<engine::UiButton>();
  }
  engine::UiButton* StageButton(int i) const {
    return menu->STAGE_SELECT_BOARD->LIST_SELECT_BTN[static_cast<size_t>(i)]->GetObject().GetComponent<engine::UiButton>();
  }
  engine::UiButton* DetailBack() const { return FindButton(Detail()->IMG_BACK->GetObject(), "BtnBack"); }
  // Walks right until the world reports GOAL, for 240 frames at the longest, so a blocked slime
  // ends in a failure and not in an endless loop. The key is released before the assertion,
  // because a failing ASSERT returns from here and would leave it held. That return leaves only
  // this helper; the calling test goes on.
  void WalkToTheGoal() {
    Hold(Key::Right, true);
    for (int i = 0; i < 240 && world->mState != gw::WorldManager::STATE::GOAL; ++i) Frames(1);
    Hold(Key::Right, false);
    ASSERT_EQ(world->mState, gw::WorldManager::STATE::GOAL);
  }
};

TEST_F(MenuFlow, TitleToPlayToClearToTheNextStageAndBackToTheTitle) {
  StartGame();
  ASSERT_EQ(Current(), Board::TITLE);
  EXPECT_EQ(world->mCategoryId, CategoryId::ZERO) << "the title stage runs behind the title";
  EXPECT_EQ(Se(SoundId::SE_GATE), 0);

  // Each tap is followed by Settle, since the input mask takes the touches while a transition runs
  // and the next tap would be lost.
  Tap(TitleStart());
  Settle();
  ASSERT_EQ(Current(), Board::CATEGORY_SELECT);
  Tap(CourseButton(0));
  Settle();
  ASSERT_EQ(Current(), Board::STAGE_SELECT);
  Tap(StageButton(0));
  // Counted before Settle: the gate sound belongs to the start of the closing, not to the moment
  // the board appears.
  EXPECT_EQ(Se(SoundId::SE_GATE), 1) << "the doors close towards the detail board";
  Settle();
  ASSERT_EQ(Current(), Board::STAGE_DETAIL);
  EXPECT_EQ(world->mCategoryId, CategoryId::SHORT);
  EXPECT_EQ(world->mStageNo, 1);

  Tap(Detail()->BTN_PLAY);
  EXPECT_EQ(Se(SoundId::SE_START), 1);
  EXPECT_EQ(menu->CURTAIN_PANEL->mType, gw::CurtainPanel::TYPE::STRIPE);
  Settle();
  // CLOSE is the state with no board shown, which is the play itself. The pause layer is active
  // only now, and the bar shared by the menus is gone.
  ASSERT_EQ(Current(), Board::CLOSE);
  EXPECT_TRUE(pause->GetObject().IsActiveInHierarchy());
  EXPECT_FALSE(menu->COMMON_BOARD->IsActiveInHierarchy());
  EXPECT_FALSE(app->GetEvents().navigationEnabled) << "the arrows steer the slime in play";

  Seconds(0.6f);
  WalkToTheGoal();
  // Taken as soon as the goal is reached, so that the clear board can be compared later with the
  // time of the finish, whatever the world's counter does in between.
  const float playTime = world->mStagePlayTime;
  // Nothing is tapped here. The goal leads back to the detail board by itself after a delay, which
  // the 1.4 s have to cover before Settle can wait for the transition.
  Seconds(1.4f);
  Settle();
  ASSERT_EQ(Current(), Board::STAGE_DETAIL);
  EXPECT_EQ(gw::Global::Instance().GetScoreSD().GetScore(CategoryId::SHORT, 1), 1);
  EXPECT_TRUE(std::filesystem::exists(dir.file("goopwell_score.bytes"))) << "the raised score is saved";
  ASSERT_TRUE(Clear()->GetObject().IsActiveInHierarchy());
  EXPECT_EQ(Clear()->TXT_MSG->text, "WONDERFUL!!") << "one star of two, no life lost";
  // The expected text comes from the board's own ClearTimeText, so this checks which time is shown
  // and not how it is formatted.
  EXPECT_EQ(Clear()->TXT_CLEAR_TIME->text, gw::ClearBoard::ClearTimeText(playTime));
  EXPECT_EQ(Clear()->TXT_BTN_NEXT_STAGE_LABEL->text, "NEXT STAGE");
  EXPECT_TRUE(Clear()->BTN_NEXT_STAGE->IsActiveAndEnabled()) << "nothing unlocked: the button is there at once";

  // Next stage: doors shut with the gate sound, the next stage is built behind them and
  // started at once, with the gate sound a second time.
  const int gates = Se(SoundId::SE_GATE);
  Tap(Clear()->BTN_NEXT_STAGE);
  EXPECT_EQ(Se(SoundId::SE_GATE), gates + 1);
  EXPECT_EQ(menu->CURTAIN_PANEL->mType, gw::CurtainPanel::TYPE::BLOCK_DOOR);
  // Runs exactly the closing half. At its end the detail board is due, but the stage starts by
  // itself, so the next target is already CLOSE and the detail board gets no opening half of its
  // own.
  Seconds(gw::MenuPanel::CURTAIN_TIME);
  EXPECT_EQ(Se(SoundId::SE_GATE), gates + 2);
  EXPECT_EQ(world->mStageNo, 2);
  EXPECT_EQ(menu->mNextBoardType, Board::CLOSE);
  Frames(1);
  EXPECT_EQ(Current(), Board::CLOSE) << "one frame of closing";
  Settle();

  Tap(pause->BTN_PAUSE);
  ASSERT_TRUE(pause->IsOpenPausePanel());
  // The search starts at the pause panel's CONTENT because the boards have a button named BtnBack
  // too.
  Tap(FindButton(*pause->CONTENT, "BtnBack"));
  EXPECT_FALSE(pause->IsOpenPausePanel());
  Settle();
  ASSERT_EQ(Current(), Board::STAGE_DETAIL);
  EXPECT_FALSE(Clear()->GetObject().IsActiveInHierarchy()) << "giving up brings no result";
  EXPECT_EQ(gw::Global::Instance().GetScoreSD().GetScore(CategoryId::SHORT, 2), 0);

  Tap(DetailBack());
  Settle();
  ASSERT_EQ(Current(), Board::STAGE_SELECT);
  EXPECT_EQ(world->mCategoryId, CategoryId::ZERO) << "the title stage is back behind the menus";
  EXPECT_TRUE(StageButton(1)->IsActiveAndEnabled()) << "stage 2 is the first without a score now";
  Tap(FindButton(menu->STAGE_SELECT_BOARD->GetObject(), "BtnBack"));
  Settle();
  ASSERT_EQ(Current(), Board::CATEGORY_SELECT);
  Tap(FindButton(menu->CATEGORY_SELECT_BOARD->GetObject(), "BtnBack"));
  Settle();
  EXPECT_EQ(Current(), Board::TITLE);
}

// Escape goes to the topmost thing that is open: a message first, then a popup, then the pause
// menu in play or the current board. Each part below sets up one of these layers and checks that
// only that layer reacts.
TEST_F(MenuFlow, TheBackKeyOnEveryLayer) {
  StartGame();
  Tap(TitleStart());
  Settle();
  // Course select, then stage select and the detail board, each one step back.
  Press(Key::Escape);
  // The target is read before Settle, because the press starts the transition at once and only the
  // arrival takes time.
  EXPECT_EQ(menu->mNextBoardType, Board::TITLE);
  Settle();
  menu->OpenStageSelect(CategoryId::SHORT);
  Settle();
  Press(Key::Escape);
  Settle();
  EXPECT_EQ(Current(), Board::CATEGORY_SELECT);
  // The last argument is the automatic start. With false the detail board stays up, which the
  // Escape below needs in order to have a board to leave.
  menu->OpenStageDetail(CategoryId::SHORT, 1, 0, 0, 0, false);
  Settle();
  Press(Key::Escape);
  Settle();
  EXPECT_EQ(Current(), Board::STAGE_SELECT);
  EXPECT_EQ(world->mCategoryId, CategoryId::ZERO);

  // During the closing half a back press is passed over.
  menu->OpenStageDetail(CategoryId::SHORT, 1, 0, 0, 0, false);
  // Two frames are well inside the closing half of 0.4 s, about 24 frames. Had the press been
  // taken, the target would have changed to STAGE_SELECT, the place back leads to from the detail
  // board.
  Frames(2);
  Press(Key::Escape);
  EXPECT_EQ(menu->mNextBoardType, Board::STAGE_DETAIL);
  Settle();

  // A message over a popup: the message goes first, with its sound, then the popup.
  popup->ButtonSlimeSelect();
  msg->OpenShortage(3);
  // Read after both layers are open, so that a sound made by opening them is not counted as the
  // sound of closing.
  const int pauses = Se(SoundId::SE_PAUSE);
  Press(Key::Escape);
  EXPECT_FALSE(msg->IsOpenMsg());
  EXPECT_EQ(Se(SoundId::SE_PAUSE), pauses + 1);
  EXPECT_TRUE(popup->IsOpenPopup());
  Press(Key::Escape);
  EXPECT_FALSE(popup->IsOpenPopup());
  EXPECT_EQ(Current(), Board::STAGE_DETAIL);

  // In play it toggles the pause menu; on the title it quits.
  menu->STAGE_DETAIL_BOARD->ButtonPlay(true);
  Settle();
  Press(Key::Escape);
  EXPECT_TRUE(pause->IsOpenPausePanel());
  Press(Key::Escape);
  EXPECT_FALSE(pause->IsOpenPausePanel());
  // Escape was pressed twice in play. Neither press may reach the quitting that the same key does
  // on the title.
  EXPECT_FALSE(app->IsQuitting());
  menu->OpenTitle(false);
  Settle();
  Press(Key::Escape);
  EXPECT_TRUE(app->IsQuitting());
}

TEST_F(MenuFlow, NoPlayInputWhileABoardOrAMessageIsShown) {
  StartGame();
  Hold(Key::Right, true);
  Frames(5);
  EXPECT_FALSE(manager->mInputData.IsHoldRight()) << "the title board covers the play";
  // Released before the stage is started, so the hold further down is a fresh press made in play.
  Hold(Key::Right, false);
  menu->OpenStageDetail(CategoryId::SHORT, 1, 0, 0, 0, false);
  Settle();
  menu->STAGE_DETAIL_BOARD->ButtonPlay(true);
  Settle();
  Seconds(0.6f);
  Hold(Key::Right, true);
  Frames(2);
  EXPECT_TRUE(manager->mInputData.IsHoldRight());
  msg->OpenGameOver();
  // The input is worked out once a frame, so the message shows its effect on the frame after it
  // opens. Right is still held here: the input has to be cleared although the key is down.
  Frames(1);
  EXPECT_FALSE(manager->mInputData.IsHoldRight());
  EXPECT_FALSE(manager->mInputData.mPrevInputRight) << "both halves are cleared";
  EXPECT_TRUE(app->GetEvents().navigationEnabled) << "the message takes the keys";
  Hold(Key::Right, false);
}

TEST_F(MenuFlow, TheKeysMoveAFocusThroughTheMenusAndPressIt) {
  StartGame();
  EXPECT_TRUE(app->GetEvents().navigationEnabled);
  EXPECT_EQ(app->GetEvents().GetFocus(), nullptr) << "no focus until a key is used";
  // With no focus yet, the first arrow press moves nothing. It only puts the focus on the board's
  // first button.
  Press(Key::Down);
  EXPECT_EQ(app->GetEvents().GetFocus(), TitleStart());
  Frames(1);
  EXPECT_TRUE(manager->MENU_FOCUS->MARKER->GetObject().IsActiveInHierarchy()) << "the focus is marked";
  Press(Key::Return);
  Settle();
  ASSERT_EQ(Current(), Board::CATEGORY_SELECT);
  EXPECT_EQ(app->GetEvents().GetFocus(), CourseButton(0)) << "a new board takes the focus to its first button";
  // The pad's A button presses the focused button just as Return does, so both keys are used along
  // the way.
  Press(Key::PadA);
  Settle();
  ASSERT_EQ(Current(), Board::STAGE_SELECT);
  Press(Key::Return);
  Settle();
  ASSERT_EQ(Current(), Board::STAGE_DETAIL);
  EXPECT_EQ(app->GetEvents().GetFocus(), Detail()->BTN_PLAY);
  // The message covers the board: the focus goes to its button and comes back after.
  msg->OpenShortage(1);
  Frames(1);
  EXPECT_EQ(app->GetEvents().GetFocus(), msg->BTN_OK);
  Press(Key::Return);
  EXPECT_FALSE(msg->IsOpenMsg());
  EXPECT_EQ(app->GetEvents().GetFocus(), Detail()->BTN_PLAY);
  Press(Key::Return);
  Settle();
  ASSERT_EQ(Current(), Board::CLOSE);
  // Navigation has to be off and the focus empty in play. Otherwise the arrows that steer the
  // slime would also move a focus through buttons out of sight.
  EXPECT_FALSE(app->GetEvents().navigationEnabled);
  EXPECT_EQ(app->GetEvents().GetFocus(), nullptr);
  Seconds(0.6f);
  const float x = world->UNIT_SLIME->GetObject().GetWorldPosition().x;
  Hold(Key::Right, true);
  // 20 frames are a third of a second at 60 a second, so the 0.5 units asked for below need a
  // speed above 1.5 units a second.
  Frames(20);
  Hold(Key::Right, false);
  EXPECT_GT(world->UNIT_SLIME->GetObject().GetWorldPosition().x, x + 0.5f) << "in play the arrows steer";
}

TEST_F(MenuFlow, TouchesUseTheBoardsTheyLandOn) {
  StartGame();
  // The input mask takes the touches of a running transition.
  menu->OpenCategorySelect();
  // The board was opened by a direct call and not by a tap, so no button sound has been counted
  // yet. A count of 0 after the tap then proves that the mask kept it from the start button.
  Frames(2);
  EXPECT_TRUE(menu->IMG_INPUT_MASK->GetObject().IsActiveInHierarchy());
  Tap(TitleStart());
  EXPECT_EQ(Se(SoundId::SE_BTN_OK), 0);
  Settle();
  EXPECT_FALSE(menu->IMG_INPUT_MASK->GetObject().IsActiveInHierarchy());
  // A finger on the pause button pauses the play and does not walk the slime.
  menu->OpenStageDetail(CategoryId::SHORT, 1, 0, 0, 0, false);
  Settle();
  menu->STAGE_DETAIL_BOARD->ButtonPlay(true);
  Settle();
  Seconds(0.6f);
  platform.Fingers().Down(0, ScreenCentre(pause->BTN_PAUSE->GetObject()));
  // The finger stays down for several frames on purpose: a touch meant for a button must not count
  // as steering while it is held. The pause panel is looked for only after the release.
  Frames(5);
  EXPECT_FALSE(manager->mInputData.IsHoldRight() || manager->mInputData.IsHoldJump() ||
               manager->mInputData.IsHoldLeft());
  platform.Fingers().Up(0);
  Frames(1);
  EXPECT_TRUE(pause->IsOpenPausePanel());
}

}  // namespace

namespace {

// Every button shown can be touched: nothing of the layout lies over it (a list's viewport,
// another board, the bar), except buttons scrolled out of their list's sight.
struct MenuReach : gwtest::MenuFixture {
  // An inactive object ends the walk for its whole branch. Buttons that are not interactable are
  // left out, but their children are still visited.
  void Collect(engine::Object& o, std::vector<engine::UiButton*>& out) {
    if (!o.IsActiveInHierarchy()) return;
    if (auto* b = o.GetComponent<engine::UiButton>(); b && b->interactable) out.push_back(b);
    for (engine::Object* c : o.GetChildren()) Collect(*c, out);
  }
  // The viewport an object is scrolled in, or nullptr.
  static const engine::UiImage* Viewport(const engine::Object& o) {
    // The climb starts at the parent, so a scroll view is not its own viewport, and it stops at
    // the nearest scroll view. The result is also nullptr when that object has no image.
    for (const engine::Object* p = o.GetParent(); p; p = p->GetParent())
      if (p->GetComponent<engine::UiScrollView>()) return p->GetComponent<engine::UiImage>();
    return nullptr;
  }
  // The buttons under `layer` (the top layer shown; what it covers is meant to be covered).
  void ExpectAllTouchable(const std::string& where, std::vector<engine::Object*> layers) {
    SCOPED_TRACE(where);
    std::vector<engine::UiButton*> buttons;
    // The layers only decide which buttons are checked. The hit test below runs on the whole
    // scene, so something outside these layers that lies over a button is found as well.
    for (engine::Object* l : layers) Collect(*l, buttons);
    int checked = 0;
    for (engine::UiButton* b : buttons) {
      const engine::Vec2 c = ScreenCentre(b->GetObject());
      if (const engine::UiImage* vp = Viewport(b->GetObject())) {
        const engine::Vec2 v = ScreenCentre(vp->GetObject());
        // The image size is in layout units, and the factor brings it to the pixels of
        // ScreenCentre. On a screen 540 high, a viewport of size 100 gives 100 * 0.5 * 540 / 270 =
        // 100 pixels to either side of its centre.
        const float half = vp->size.y * 0.5f * platform.ScreenSize().y / 270.0f;
        // The centre decides: a button cut by the edge is still checked as long as its centre is
        // in sight.
        if (c.y < v.y - half || c.y > v.y + half) continue;
      }
      engine::Object* hit = app->GetEvents().HitTest(app->GetScene(), c, platform.ScreenSize());
      const engine::UiButton* top = nullptr;
      // The hit is often a label or picture inside the button, so the nearest button above it
      // counts. With no hit the loop does not run and top stays nullptr, which fails the
      // comparison.
      for (engine::Object* o = hit; o && !top; o = o->GetParent()) top = o->GetComponent<engine::UiButton>();
      EXPECT_EQ(top, b) << b->GetObject().GetName() << " is covered by " << (hit ? hit->GetName() : "nothing");
      ++checked;
    }
    // Without this a layer with no buttons, or with all of them scrolled away, would pass
    // unchecked.
    EXPECT_GT(checked, 0);
  }
};

TEST_F(MenuReach, EveryShownButtonCanBeTouched) {
  // Scores on twenty stages unlock their buttons, so the stage list is checked with a long row and
  // not with the first stage alone.
  GiveScores(gw::CategoryId::SHORT, std::vector<int>(20, 2));
  StartGame();
  // The menu boards and the bar, then each modal layer on its own.
  engine::Object* menus = app->GetScene().Find("MenuCanvas");
  ExpectAllTouchable("title", {menus});
  menu->OpenCategorySelect();
  // Each board has to settle first, because the input mask of a running transition would lie over
  // every button.
  Settle();
  ExpectAllTouchable("course select", {menus});
  menu->OpenStageSelect(gw::CategoryId::SHORT);
  Settle();
  ExpectAllTouchable("stage select", {menus});
  menu->OpenStageDetail(gw::CategoryId::SHORT, 2, 2, 1, 5, false);
  Settle();
  Seconds(3);
  ExpectAllTouchable("stage detail with the clear board", {menus});
  for (auto t : {gw::PopupPanel::BOARD_TYPE::SLIME_SELECT, gw::PopupPanel::BOARD_TYPE::COLOR_EDIT,
                 gw::PopupPanel::BOARD_TYPE::OPTION}) {
    popup->OpenPopup(t);
    Seconds(0.5f);
    ExpectAllTouchable("popup " + std::to_string(static_cast<int>(t)), {&popup->GetObject()});
  }
  popup->ClosePopup();
  msg->OpenShortage(1);
  Seconds(0.5f);
  ExpectAllTouchable("message", {&msg->GetObject()});
  msg->CloseMsg();
  menu->STAGE_DETAIL_BOARD->ButtonPlay(true);
  Settle();
  ExpectAllTouchable("play", {&pause->GetObject()});
  pause->OpenPausePanel();
  Seconds(0.5f);
  // Only the panel's CONTENT is collected here, since the open panel may cover the pause button
  // that was checked in play.
  ExpectAllTouchable("pause", {pause->CONTENT});
}

}  // namespace
