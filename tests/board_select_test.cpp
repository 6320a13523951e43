// The title, course select and stage select boards: what they list for a given record of
// scores, their star texts and rows, and the heights of their scrolled content.
#include "engine/ui_scroll_view.h"
#include "menu_fixture.h"
#include "ui/category_select_board.h"
#include "ui/content_rect.h"
#include "ui/obj_anime.h"
#include "ui/stage_select_board.h"
#include "ui/star_row.h"
#include "ui/title_board.h"

namespace {

using gw::CategoryId;

struct BoardSelect : gwtest::MenuFixture {
  gw::CategorySelectBoard* Courses() const { return menu->CATEGORY_SELECT_BOARD; }
  gw::StageSelectBoard* Stages() const { return menu->STAGE_SELECT_BOARD; }
  std::vector<int> ShownStages() const {
    std::vector<int> shown;
    for (auto* b : Stages()->LIST_SELECT_BTN)
      if (b->GetObject().IsActiveSelf()) shown.push_back(b->mStageNo);
    return shown;
  }
};

TEST_F(BoardSelect, TheTitleShowsTheStarRatioOnlyAboveOneHalf) {
  struct Case {
    int stars;
    std::string text;
  };
  // 384 stars in all: 192 is exactly one half.
  for (const Case& c : {Case{0, ""}, Case{192, ""}, Case{193, "★50%"}, Case{281, "★73%"}, Case{384, "★100%"}}) {
    SCOPED_TRACE(c.stars);
    EXPECT_EQ(gw::TitleBoard::StarRatioText(c.stars, CategoryId::CalcTotalStarNum()), c.text);
  }
  // On the board, with 193 stars taken: the short course full, and 13 of the middle one.
  GiveScores(CategoryId::SHORT, std::vector<int>(90, 2));
  GiveScores(CategoryId::MIDDLE, {3, 3, 3, 3, 1});
  StartGame();
  gw::TitleBoard* title = menu->TITLE_BOARD;
  ASSERT_TRUE(title->TXT_STAR_RATIO->GetObject().IsActiveSelf());
  EXPECT_EQ(title->TXT_STAR_RATIO->text, "★50%");
  EXPECT_EQ(gw::Global::Instance().GetShareData().mCacheTotalStarNum, 193);
  EXPECT_EQ(title->TXT_VERSION->text, std::string("VER ") + GW_VERSION);
  EXPECT_FALSE(title->IMG_DEBUG_BTN->GetObject().IsActiveSelf());
  // The logo keeps the beat of the colour set's music, and so do its flip-books.
  EXPECT_FLOAT_EQ(title->mActionTime, gw::SoundId::GetLogoActionTime(gw::SoundId::BGM_DEFAULT));
  EXPECT_FLOAT_EQ(title->LIST_OBJ_ANIME[0]->GetActionTime(), title->mActionTime);
  const float s0 = title->LIST_IMG_LOGO[0]->GetObject().GetLocalScale().x;
  const float s1 = title->LIST_IMG_LOGO[1]->GetObject().GetLocalScale().x;
  EXPECT_NEAR(s0 - 1, -(s1 - 1), 1e-5f) << "neighbouring letters stretch the other way";
  EXPECT_NEAR(title->TXT_STAR_RATIO->GetObject().GetLocalScale().x, s0 * 0.5f, 1e-5f);
}

TEST_F(BoardSelect, LockedCoursesAreAbsentAndTheHeaderCountsTheOpenOnes) {
  struct Case {
    std::vector<int> shortScores;
    std::vector<bool> shown;  // short, middle, long, hard
    std::string header;
    std::string shortStars;
    bool shortNew;
  };
  const Case cases[] = {
      {{}, {true, false, false, false}, "★ 0/180", "★  0/180", true},
      {{2, 2, 1}, {true, false, false, false}, "★ 5/180", "★  5/180", false},
      {std::vector<int>(15, 2), {true, true, false, false}, "★ 30/288", "★ 30/180", false},
  };
  StartGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    gw::Global::Instance().GetScoreSD().InitScoreSaveData();
    GiveScores(CategoryId::SHORT, c.shortScores);
    menu->OpenCategorySelect();
    ASSERT_EQ(Courses()->LIST_SELECT_BTN.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      gw::CategorySelectButton* b = Courses()->LIST_SELECT_BTN[static_cast<size_t>(i)];
      EXPECT_EQ(b->GetObject().IsActiveSelf(), c.shown[static_cast<size_t>(i)]) << i;
      EXPECT_EQ(b->GetObject().GetLocalPosition().y, 30.0f * static_cast<float>(i)) << "rows climb from the bottom";
    }
    EXPECT_EQ(Courses()->TXT_STAR_NUM->text, c.header);
    gw::CategorySelectButton* shortBtn = Courses()->LIST_SELECT_BTN[0];
    EXPECT_EQ(shortBtn->TXT_LABEL->text, "SHORT COURSE");
    EXPECT_EQ(shortBtn->TXT_STAR->text, c.shortStars);
    EXPECT_EQ(shortBtn->TXT_NEW->GetObject().IsActiveSelf(), c.shortNew);
    EXPECT_EQ(Courses()->CONTENT_RECT->GetHeight(), 270.0f);
    Settle();
  }
}

TEST_F(BoardSelect, StageListsShowTheClearedStagesAndTheFirstOneAfter) {
  StartGame();
  struct Case {
    std::vector<int> scores;
    std::vector<int> shown;
    float height;
  };
  const Case cases[] = {
      {{}, {1}, 210},
      {{1, 2, 2}, {1, 2, 3, 4}, 210},
      {{1, 2, 2, 1}, {1, 2, 3, 4, 5}, 240},
      // A gap: stage 3 without a score ends the list even though stage 4 has one.
      {{2, 2, 0, 2}, {1, 2, 3}, 210},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.size());
    gw::Global::Instance().GetScoreSD().InitScoreSaveData();
    GiveScores(CategoryId::SHORT, c.scores);
    menu->OpenStageSelect(CategoryId::SHORT);
    EXPECT_EQ(ShownStages(), c.shown);
    EXPECT_EQ(Stages()->CONTENT_RECT->GetHeight(), c.height);
    EXPECT_EQ(Stages()->CONTENT_RECT->SCROLL_VIEW->contentHeight, c.height);
    Settle();
  }
  // All 90 cleared: 90 buttons, three to a row, and the height of 29 rows plus 7.
  gw::Global::Instance().GetScoreSD().InitScoreSaveData();
  GiveScores(CategoryId::SHORT, std::vector<int>(90, 1));
  menu->OpenStageSelect(CategoryId::SHORT);
  EXPECT_EQ(ShownStages().size(), 90u);
  EXPECT_EQ(Stages()->CONTENT_RECT->GetHeight(), static_cast<float>((89 / 3 + 7) * 30));
  gw::StageSelectButton* s50 = Stages()->LIST_SELECT_BTN[49];
  EXPECT_EQ(s50->GetObject().GetLocalPosition().x, -30.0f + 44.0f * 1);
  EXPECT_EQ(s50->GetObject().GetLocalPosition().y, 30.0f * 16);
  EXPECT_EQ(Stages()->TXT_STAR_NUM->text, "★ 90/180");
  EXPECT_EQ(Stages()->TXT_CATEGORY_NAME->text, "SHORT COURSE");
}

TEST_F(BoardSelect, StarLinesReadAsTextAndAsPictures) {
  EXPECT_EQ(gw::StageSelectButton::StarLine(2, 3), "★★☆");
  EXPECT_EQ(gw::StageSelectButton::StarLine(4, 4), "★★★★");
  EXPECT_EQ(gw::StageSelectButton::StarLine(0, 3), "");
  GiveScores(CategoryId::MIDDLE, {2, 3});
  StartGame();
  menu->OpenStageSelect(CategoryId::MIDDLE);
  const auto& list = menu->STAGE_SELECT_BOARD->LIST_SELECT_BTN;
  struct Case {
    int stage;
    std::string text;
    int slots, filled;
  };
  for (const Case& c : {Case{1, "★★☆", 3, 2}, Case{2, "★★★", 3, 3}, Case{3, "", 0, 0}}) {
    SCOPED_TRACE(c.stage);
    gw::StageSelectButton* b = list[static_cast<size_t>(c.stage - 1)];
    EXPECT_EQ(b->TXT_LABEL->text, std::to_string(c.stage));
    EXPECT_EQ(b->TXT_STAR->text, c.text);
    EXPECT_EQ(b->STAR_ROW->GetShownSlots(), c.slots);
    EXPECT_EQ(b->STAR_ROW->GetShownFilled(), c.filled);
    // A hollow star is a frame without a body over it.
    int bodies = 0;
    for (auto* body : b->STAR_ROW->LIST_IMG_BODY) bodies += body->GetObject().IsActiveSelf();
    EXPECT_EQ(bodies, c.filled);
  }
}

TEST_F(BoardSelect, LongListsScrollToTheNewestStageAndFollowTheFocus) {
  GiveScores(CategoryId::SHORT, std::vector<int>(40, 2));
  StartGame();
  menu->OpenStageSelect(CategoryId::SHORT);
  Settle();
  gw::ContentRect* rect = menu->STAGE_SELECT_BOARD->CONTENT_RECT;
  engine::UiScrollView* view = rect->SCROLL_VIEW;
  ASSERT_GT(view->MaxOffset(), 0.0f);
  // Stage 41 (row 13) is in sight, not at the bottom of the well.
  const float row41 = rect->ROWS_MARGIN + 30.0f * 13;
  EXPECT_GE(row41, rect->GetShownBottom());
  EXPECT_LE(row41, rect->GetShownBottom() + rect->GetViewHeight());
  // A drag that starts on a stage button scrolls the list and presses nothing.
  engine::UiButton* b30 = menu->STAGE_SELECT_BOARD->LIST_SELECT_BTN[29]->GetObject().GetComponent<engine::UiButton>();
  const engine::Vec2 p = ScreenCentre(b30->GetObject());
  const float unit = platform.ScreenSize().y / 270.0f;
  const float before = rect->GetShownBottom();
  const int oks = Se(gw::SoundId::SE_BTN_OK);
  platform.Fingers().Down(0, p);
  Frames(1);
  for (int i = 1; i <= 6; ++i) {
    platform.Fingers().Move(0, {p.x, p.y - 10.0f * unit * static_cast<float>(i)});
    Frames(1);
  }
  platform.Fingers().Up(0);
  Frames(1);
  EXPECT_NEAR(rect->GetShownBottom(), before + 60.0f, 1.0f) << "the finger pulls the well's content down";
  EXPECT_EQ(Se(gw::SoundId::SE_BTN_OK), oks);
  EXPECT_EQ(Current(), Board::STAGE_SELECT);
  // The wheel turned over the list scrolls it; it cannot run past its ends.
  const float offset = view->GetOffset();
  platform.wheel = 1;
  platform.wheelAt = p;
  Frames(1);
  EXPECT_FLOAT_EQ(view->GetOffset(), offset - view->wheelStep);
  view->ScrollBy(-1000);
  EXPECT_EQ(view->GetOffset(), 0.0f);
  // With the keyboard the list follows the focus down to stage 1.
  engine::UiButton* first = menu->STAGE_SELECT_BOARD->LIST_SELECT_BTN[0]->GetObject().GetComponent<engine::UiButton>();
  app->GetEvents().SetFocus(first);
  Frames(1);
  EXPECT_LE(rect->GetShownBottom(), rect->ROWS_MARGIN);
}

}  // namespace
