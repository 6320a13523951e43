// The road to the ending, played as a player would in the game scene: the last stage of the
// last course from its detail board with its shipped solution, the clear board, on into the
// ending, the staff roll to its end, a touch, and back to the title; in English and Japanese.
// With GW_ENDING_ROAD_SHOTS=DIR it leaves pictures of the way in DIR.
#include <cstdlib>

#include "menu_fixture.h"
#include "shipped_stages.h"
#include "scenes/ending_scene_manager.h"
#include "tools/game/play_harness.h"
#include "ui/clear_board.h"
#include "ui/stage_detail_board.h"
#include "world/run_recorder.h"

namespace {

using gw::CategoryId;

struct EndingRoad : gwtest::MenuFixture, ::testing::WithParamInterface<bool> {
  std::string shots;
  void Shot(const std::string& name) {
    if (shots.empty()) return;
    app->RequestScreenshot(shots + "/ending_road_" + (GetParam() ? "en_" : "ja_") + name + ".png");
    Frames(1);
  }
  // The shipped solution's keys, frame by frame.
  static gw::InputTrack Solution(CategoryId::ID course, int stageNo) {
    for (const auto& s : gwtest::ShippedStages())
      if (s.course == course && s.stageNo == stageNo) return s.track;
    return {};
  }
  void Keys(uint8_t k) {
    Hold(engine::Key::Left, k & gw::KEY_LEFT);
    Hold(engine::Key::Right, k & gw::KEY_RIGHT);
    Hold(engine::Key::Up, k & gw::KEY_JUMP);
  }
};

TEST_P(EndingRoad, TheLastStageLeadsThroughTheStaffRollBackToTheTitle) {
  if (const char* dirEnv = std::getenv("GW_ENDING_ROAD_SHOTS")) shots = dirEnv;
  engine::SetSystemLanguageJapaneseOverride(GetParam() ? 0 : 1);
  // Every course open: all stages before the last one cleared with every star.
  for (int c = CategoryId::SHORT; c < CategoryId::NUM; ++c) {
    const auto course = static_cast<CategoryId::ID>(c);
    const int stages = CategoryId::GetStageNum(course) - (CategoryId::IsLastCategory(course) ? 1 : 0);
    GiveScores(course, std::vector<int>(stages, CategoryId::GetStageStarNum(course)));
  }
  const auto last = CategoryId::HARD;
  ASSERT_TRUE(CategoryId::IsLastCategory(last));
  const int lastStage = CategoryId::GetStageNum(last);
  gw::StageMaster::ClearCache();  // the shipped stages, not the fixture's small ones
  StartGame();
  ASSERT_EQ(gw::Global::Instance().IsEnglish(), GetParam());
  menu->OpenStageDetail(last, lastStage, 0, 0, 0, false);
  Settle();
  Shot("detail");
  const gw::InputTrack track = Solution(last, lastStage);
  ASSERT_GT(track.size(), 600u) << "the solution of the last stage";
  // The play button starts the stage afresh; from its frame on the solution's keys are the
  // player's, frame by frame.
  gw::RunRecorder* recorder = manager->RUN_RECORDER;
  ASSERT_NE(recorder, nullptr);
  Tap(SceneButton("BtnPlay"));
  ASSERT_TRUE(recorder->IsRecording());
  for (int n = 0; recorder->IsRecording() && n < 5 * 60 * 60; ++n) {
    const size_t f = recorder->Track().size();
    Keys(f < track.size() ? track[f] : 0);
    Frames(1);
    if (f == track.size() / 2) Shot("play");
  }
  Keys(0);
  gw::ClearBoard* clear = menu->STAGE_DETAIL_BOARD->CLEAR_BOARD;
  for (int i = 0; i < 600 && !clear->GetObject().IsActiveInHierarchy(); ++i) Frames(1);
  ASSERT_TRUE(clear->GetObject().IsActiveInHierarchy()) << "the goal opens the clear board";
  EXPECT_EQ(gw::Global::Instance().GetScoreSD().GetScore(last, lastStage), CategoryId::GetStageStarNum(last))
      << "cleared with every star";
  Seconds(3.0f);
  Shot("clear");
  // The clear board's button of the last stage of the last course goes on into the ending.
  ASSERT_TRUE(clear->BTN_NEXT_STAGE->GetObject().IsActiveInHierarchy());
  Tap(clear->BTN_NEXT_STAGE);
  Frames(2);
  ASSERT_EQ(app->GetScene().GetSceneName(), gw::kEndingScene);
  auto* ending = app->GetScene().Find("EndingSceneManager")->GetComponent<gw::EndingSceneManager>();
  ASSERT_NE(ending, nullptr);
  Seconds(gw::EndingSceneManager::ENDING_TIME * 0.4f);
  Shot("roll");
  for (int i = 0; i < 120 * 60 && !ending->mFinishFlg; ++i) Frames(1);
  ASSERT_TRUE(ending->mFinishFlg) << "the roll runs to its end";
  Seconds(1.0f);
  Shot("end");
  TapAt({308, 462});
  for (int i = 0; i < 300 && app->GetScene().GetSceneName() != gw::kGameScene; ++i) Frames(1);
  ASSERT_EQ(app->GetScene().GetSceneName(), gw::kGameScene);
  Bind();
  Seconds(1.0f);
  EXPECT_EQ(menu->GetCurrentBoardType(), Board::TITLE) << "back on the title";
  Shot("title");
}

INSTANTIATE_TEST_SUITE_P(Languages, EndingRoad, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? "English" : "Japanese"; });

}  // namespace
