// Runs watched in the game scene: a stage's demo plays its shipped solution to the same result
// as the tools' replay and gives no score; a key of the player takes over by starting the stage
// afresh; WATCH A RUN plays the run code on the clipboard and refuses a text without one.
#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "progress/best_runs.h"
#include "shipped_stages.h"
#include "ui/clear_board.h"
#include "stage/stage_demo.h"
#include "tools/game/run_code_tool.h"
#include "ui/option_board.h"
#include "ui/stage_detail_board.h"
#include "world/run_playback.h"
#include "world/run_recorder.h"

namespace {

class RunWatchTest : public gwtest::MenuFixture {
 protected:
  gw::RunPlayback* Playback() const { return manager->RUN_PLAYBACK; }
  void OpenShort5() {
    StartGame();
    menu->OpenStageDetail(gw::CategoryId::SHORT, 5, 0, 0, 0, false);
    Settle();
  }
};

TEST_F(RunWatchTest, DemoPlaysTheShippedSolutionToItsResultAndGivesNoScore) {
  const std::optional<gw::RunRecord> demo = gw::LoadStageDemo(gw::CategoryId::SHORT, 5);
  ASSERT_TRUE(demo);
  OpenShort5();
  Frames(20);  // the stage runs on behind the board
  Tap(SceneButton("BtnDemo"));
  ASSERT_TRUE(Playback()->IsPlaying());
  EXPECT_TRUE(Playback()->IsDemo());
  long frames = 1;  // the frame of the tap
  bool padShowedKeys = false;
  while (Playback()->IsPlaying() && frames < 60 * 60) {
    Frames(1);
    ++frames;
    padShowedKeys = padShowedKeys || manager->mInputData.IsHoldRight() || manager->mInputData.IsHoldLeft();
  }
  EXPECT_TRUE(padShowedKeys);
  // As the replay of the same run: the result comes in the same frame.
  gw::Proof proof;
  std::ostringstream err;
  ASSERT_TRUE(gw::VerifyRunCode(gw::EncodeRunCode(*demo), proof, err)) << err.str();
  EXPECT_EQ(frames, proof.outcome.frames);
  Settle();
  EXPECT_EQ(Current(), Board::STAGE_DETAIL);
  EXPECT_FALSE(menu->STAGE_DETAIL_BOARD->CLEAR_BOARD->GetObject().IsActiveSelf());
  EXPECT_EQ(gw::Global::Instance().GetScoreSD().GetScore(gw::CategoryId::SHORT, 5), 0);
  EXPECT_EQ(gw::BestRuns::Instance().Find(gw::CategoryId::SHORT, 5), nullptr);
}

TEST_F(RunWatchTest, AKeyTakesOverByStartingTheStageAfresh) {
  OpenShort5();
  Tap(SceneButton("BtnDemo"));
  Frames(150);
  ASSERT_TRUE(Playback()->IsPlaying());
  ASSERT_GT(world->mStagePlayTime, 1.0f);
  Hold(engine::Key::Right, true);
  Frames(1);
  EXPECT_FALSE(Playback()->IsPlaying());
  EXPECT_TRUE(manager->RUN_RECORDER->IsRecording());
  EXPECT_EQ(manager->RUN_RECORDER->Track(), gw::InputTrack{gw::KEY_RIGHT});
  EXPECT_EQ(world->mState, gw::WorldManager::STATE::INIT);
  EXPECT_EQ(world->mStagePlayTime, 0.0f);
}

TEST_F(RunWatchTest, WatchARunPlaysTheCodeOnTheClipboard) {
  const gw::RunRecord run = *gw::LoadStageDemo(gw::CategoryId::SHORT, 5);
  StartGame();
  const struct {
    const char* what;
    std::string clipboard;
    bool watched;
  } cases[] = {
      {"nothing", "", false},
      {"not a code", "hello", false},
      {"a damaged code", "run:" + gw::EncodeRunCode(run).substr(1), false},
      {"a locked course", gw::EncodeRunCode(gw::RunRecord{gw::CategoryId::HARD, 1, gw::SlimeId::STANDARD, {0}, {}}),
       false},
      {"a shared text", gw::ClearBoard::ShareText(true, gw::EncodeRunCode(run)), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform.SetClipboardText(c.clipboard);
    popup->ButtonOption();
    Seconds(0.5f);  // the board pops in
    Tap(SceneButton("BtnWatchRun"));
    EXPECT_EQ(Playback()->IsPlaying(), c.watched);
    if (!c.watched) EXPECT_EQ(popup->OPTION_BOARD->TXT_WATCH_LABEL->text, gw::Tx(gw::TextId::OPTION_NO_RUN_CODE));
    else EXPECT_EQ(Playback()->Run(), run);
    if (!c.watched) popup->OPTION_BOARD->ButtonClose();
    Settle();
  }
}

// Every demo shipped is the run of its stage's shipped solution.
TEST(StageDemo, DemosAreTheShippedSolutions) {
  int demos = 0;
  for (const gwtest::ShippedStage& s : gwtest::ShippedStages()) {
    SCOPED_TRACE(s.label);
    const std::optional<gw::RunRecord> demo = gw::LoadStageDemo(s.course, s.stageNo);
    if (!demo) continue;
    ++demos;
    EXPECT_EQ(demo->track, s.track) << "scripts/demo_codes.py writes the demos again";
    EXPECT_EQ(*demo, gw::RecordRun(s.course, s.stageNo, gw::SlimeId::STANDARD, s.track));
  }
  EXPECT_GT(demos, 0);
}

}  // namespace
