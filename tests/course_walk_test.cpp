// Each course played through the menus as a player goes: a stage from its detail board with its
// shipped solution, the clear board, NEXT STAGE onto the next stage's board, and so on to the
// course's last stage; then the course board counts every star of the course. Stages not made
// yet are stepped over on the stage select. With GW_COURSE_WALK_SHOTS=DIR it leaves a picture
// of every tenth clear board in DIR.
#include <cstdlib>
#include <map>

#include "menu_fixture.h"
#include "shipped_stages.h"
#include "ui/category_select_board.h"
#include "ui/clear_board.h"
#include "ui/stage_detail_board.h"
#include "world/run_recorder.h"

namespace {

using gw::CategoryId;

struct Walk {
  CategoryId::ID course;
  int first;  // the stages before it are given as cleared with every star
};

struct CourseWalk : gwtest::MenuFixture, ::testing::WithParamInterface<Walk> {
  void Keys(uint8_t k) {
    Hold(engine::Key::Left, k & gw::KEY_LEFT);
    Hold(engine::Key::Right, k & gw::KEY_RIGHT);
    Hold(engine::Key::Up, k & gw::KEY_JUMP);
  }
  gw::ClearBoard* Clear() const { return menu->STAGE_DETAIL_BOARD->CLEAR_BOARD; }
  // Plays a stage with `track`, from its detail board's play button or, after NEXT STAGE, as it
  // starts by itself; true once the clear board is up.
  bool PlayToClear(const gw::InputTrack& track, bool tapPlay) {
    gw::RunRecorder* recorder = manager->RUN_RECORDER;
    if (tapPlay) Tap(SceneButton("BtnPlay"));
    for (int i = 0; i < 600 && !recorder->IsRecording(); ++i) Frames(1);
    if (!recorder->IsRecording()) return false;
    for (int n = 0; recorder->IsRecording() && n < 5 * 60 * 60; ++n) {
      const size_t f = recorder->Track().size();
      Keys(f < track.size() ? track[f] : 0);
      Frames(1);
    }
    Keys(0);

    for (int i = 0; i < 600 && !Clear()->GetObject().IsActiveInHierarchy(); ++i) Frames(1);
    return Clear()->GetObject().IsActiveInHierarchy();
  }
};

TEST_P(CourseWalk, EveryStageClearsWithEveryStarAndLeadsToTheNext) {
  const Walk w = GetParam();
  const int stages = CategoryId::GetStageNum(w.course), stars = CategoryId::GetStageStarNum(w.course);
  std::map<int, gw::InputTrack> solutions;
  for (const auto& s : gwtest::ShippedStages())
    if (s.course == w.course) solutions[s.stageNo] = s.track;
  ASSERT_TRUE(solutions.count(w.first)) << "the walk's first stage is shipped";
  std::string shots;
  if (const char* dir = std::getenv("GW_COURSE_WALK_SHOTS")) shots = dir;
  // Every course open; the stages before the walk, and those not made yet, count as cleared.
  for (int c = CategoryId::SHORT; c < CategoryId::NUM; ++c) {
    const auto course = static_cast<CategoryId::ID>(c);
    if (course == w.course) continue;
    GiveScores(course, std::vector<int>(CategoryId::GetStageNum(course), CategoryId::GetStageStarNum(course)));
  }
  for (int n = 1; n <= stages; ++n)
    if (n < w.first || !solutions.count(n)) gw::Global::Instance().GetScoreSD().UpdateScore(w.course, n, stars);
  gw::StageMaster::ClearCache();  // the shipped stages, not the fixture's small ones
  StartGame();
  int walked = 0;
  bool afterNext = false;  // the last clear's NEXT STAGE started this stage
  for (int n = w.first; n <= stages; ++n) {
    if (!solutions.count(n)) continue;  // not made yet: picked from the stage select below
    SCOPED_TRACE(CategoryId::GetFileName(w.course) + " " + std::to_string(n));
    if (!afterNext) {
      menu->OpenStageDetail(w.course, n, 0, 0, 0, false);
      Settle();
    }
    ASSERT_TRUE(PlayToClear(solutions[n], !afterNext)) << "the goal opens the clear board";
    EXPECT_EQ(menu->STAGE_DETAIL_BOARD->mStageNo, n);
    EXPECT_EQ(gw::Global::Instance().GetScoreSD().GetScore(w.course, n), stars) << "every star";
    ++walked;
    // The board counts its stars; an unlock is announced in a message, which the player puts
    // away with a touch beside its button (the button itself would open the new slime's or
    // colours' board).
    for (int i = 0; i < 8 * 60 && !Clear()->BTN_NEXT_STAGE->GetObject().IsActiveInHierarchy(); ++i) Frames(1);
    Seconds(0.5f);
    if (msg->IsOpenMsg()) {
      msg->PanelTouchAction();
      Settle();
      Seconds(0.5f);
    }
    if (!shots.empty() && n % 10 == 0) {
      Seconds(3.5f);  // the clear board's stars filled, its flash over
      app->RequestScreenshot(shots + "/course_walk_" + CategoryId::GetFileName(w.course) + "_" + std::to_string(n) + ".png");
      Frames(1);
    }
    afterNext = n < stages && solutions.count(n + 1);
    if (afterNext) {
      ASSERT_TRUE(Clear()->BTN_NEXT_STAGE->GetObject().IsActiveInHierarchy()) << "NEXT STAGE";
      Tap(Clear()->BTN_NEXT_STAGE);
    } else if (n < stages) {
      Tap(Clear()->BTN_NEXT_STAGE);  // onto the missing stage's board; the loop picks the next one
      Settle();
    }
  }
  EXPECT_GT(walked, 0);
  // The course board counts the whole course.
  menu->OpenCategorySelect();
  Settle();
  const std::string full = gw::CategorySelectButton::StarText(stages * stars, stages * stars);
  bool found = false;
  for (gw::CategorySelectButton* b : menu->CATEGORY_SELECT_BOARD->LIST_SELECT_BTN)
    if (b->mCategoryId == w.course) {
      found = true;
      EXPECT_EQ(b->TXT_STAR->text, full);
    }
  EXPECT_TRUE(found);
}

INSTANTIATE_TEST_SUITE_P(Courses, CourseWalk,
                         ::testing::Values(Walk{CategoryId::SHORT, 20}, Walk{CategoryId::MIDDLE, 1}, Walk{CategoryId::LONG, 1},
                                           Walk{CategoryId::HARD, 1}),
                         [](const auto& p) { return CategoryId::GetFileName(p.param.course); });

}  // namespace
