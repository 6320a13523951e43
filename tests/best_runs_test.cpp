// Best runs: a play recorded in the game scene (through the menus) is a run of keys that the
// tools' play harness steps to the same frames; a stage's best run only improves; the file
// falls back to its backup, then to none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "menu_fixture.h"
#include "progress/best_runs.h"
#include "progress/save_files.h"
#include "save_test_util.h"
#include "shipped_stages.h"
#include "tools/game/stage_proof.h"
#include "world/run_recorder.h"

namespace {

using gw::RunClaim;
using gw::RunRecord;

RunRecord ShortRun(int stageNo, bool finished, int stars, int centiseconds, gw::InputTrack track = {0, 2, 2}) {
  return {gw::CategoryId::SHORT, stageNo, gw::SlimeId::STANDARD, std::move(track), {finished, stars, centiseconds}};
}

TEST(BestRunsData, OnlyImproves) {
  gw::BestRunsData best;
  ASSERT_TRUE(best.Offer(ShortRun(4, true, 1, 1000)));
  const struct {
    const char* what;
    RunRecord offer;
    bool kept;
  } cases[] = {
      {"not a clear", ShortRun(4, false, 3, 10), false},
      {"fewer stars, faster", ShortRun(4, true, 0, 500), false},
      {"as many stars, slower", ShortRun(4, true, 1, 1001), false},
      {"as many stars, as fast", ShortRun(4, true, 1, 1000), false},
      {"as many stars, faster", ShortRun(4, true, 1, 999), true},
      {"more stars, slower", ShortRun(4, true, 2, 5000), true},
      {"another stage", ShortRun(2, true, 0, 9000), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const RunClaim before = best.Find(gw::CategoryId::SHORT, 4)->claim;
    EXPECT_EQ(best.Offer(c.offer), c.kept);
    const RunClaim& after = best.Find(c.offer.course, c.offer.stageNo)->claim;
    if (c.kept) EXPECT_EQ(after, c.offer.claim);
    else EXPECT_EQ(best.Find(gw::CategoryId::SHORT, 4)->claim, before);
  }
  ASSERT_EQ(best.mRuns.size(), 2u);
  EXPECT_EQ(best.mRuns[0].stageNo, 2);  // kept in stage order
}

// Each save moves the readable main file to the backup; a damaged main file is read from the
// backup; with both damaged the game has no best runs; a leftover temporary file is ignored.
TEST(BestRunsFile, DamagedFileFallsBackToItsBackupThenToNone) {
  gwtest::TempDir dir;
  gw::SaveFiles files(dir.path());
  gw::BestRunsData first, second;
  first.Offer(ShortRun(1, true, 0, 700));
  second = first;
  second.Offer(ShortRun(1, true, 1, 900));
  ASSERT_TRUE(files.Save(first));
  ASSERT_TRUE(files.Save(second));
  const std::string main = files.GetPath(gw::SaveKind::BEST_RUNS, false);
  const std::string backup = files.GetPath(gw::SaveKind::BEST_RUNS, true);
  EXPECT_EQ(std::filesystem::path(main).filename(), "goopwell_best_runs.bytes");
  std::ofstream(files.GetTempPath(gw::SaveKind::BEST_RUNS)) << "half";
  gw::BestRunsData loaded;
  EXPECT_EQ(files.Load(loaded), gw::SaveSource::MAIN);
  EXPECT_EQ(loaded, second);

  // One byte of a run changed: its checksum fails.
  std::string bytes;
  {
    std::ifstream in(main, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  bytes[bytes.size() - 6] ^= 0x10;
  std::ofstream(main, std::ios::binary | std::ios::trunc) << bytes;
  EXPECT_EQ(files.Load(loaded), gw::SaveSource::BACKUP);
  EXPECT_EQ(loaded, first);

  std::ofstream(backup, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
  EXPECT_EQ(files.Load(loaded), gw::SaveSource::DEFAULTS);
  EXPECT_TRUE(loaded.mRuns.empty());

  // A damaged main file is replaced, never moved over the backup.
  std::ofstream(backup, std::ios::binary | std::ios::trunc);
  ASSERT_TRUE(files.Save(first));
  EXPECT_EQ(files.Load(loaded), gw::SaveSource::MAIN);
  EXPECT_EQ(loaded, first);
}

TEST(BestRunsFile, ReaderRefusesWhatTheWriterNeverWrites) {
  gw::BestRunsData two;
  two.Offer(ShortRun(1, true, 0, 700));
  two.Offer(ShortRun(2, true, 0, 800));
  const std::vector<uint8_t> good = gw::EncodeBestRuns(two);
  auto bytes = [](std::string s) { return std::vector<uint8_t>(s.begin(), s.end()); };
  std::vector<uint8_t> twice = good;  // the second run claims the first one's stage
  gw::BestRunsData dup;
  dup.mRuns = {two.mRuns[0], two.mRuns[0]};
  const struct {
    const char* what;
    std::vector<uint8_t> file;
  } cases[] = {
      {"empty", {}},
      {"another file", bytes("GWBX\x01\x00")},
      {"another version", bytes(std::string("GWBR\x02\x00", 6))},
      {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"a byte more", [&] { auto v = good; v.push_back(0); return v; }()},
      {"a stage twice", gw::EncodeBestRuns(dup)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gw::BestRunsData out;
    std::string error;
    EXPECT_FALSE(gw::DecodeBestRuns(c.file, out, error));
    EXPECT_FALSE(error.empty());
  }
}

class RecordedRunTest : public gwtest::MenuFixture {};

struct Position {
  float x, y;
  bool operator==(const Position&) const = default;
};

// Short 5 played through the stage detail board with the keys of its shipped solution: the
// recorder keeps the run as the best one, and the play harness steps its keys to the same
// positions of the slime in every frame and to the result it claims.
TEST_F(RecordedRunTest, APlayRecordedInTheGameSceneReplaysToTheSameFramesHeadless) {
  gw::InputTrack solution;
  for (const auto& s : gwtest::ShippedStages())
    if (s.course == gw::CategoryId::SHORT && s.stageNo == 5) solution = s.track;
  ASSERT_FALSE(solution.empty());
  StartGame();
  gw::RunRecorder* recorder = manager->RUN_RECORDER;
  ASSERT_NE(recorder, nullptr);
  menu->OpenStageDetail(gw::CategoryId::SHORT, 5, 0, 0, 0, false);
  Settle();
  Frames(30);  // the stage runs on behind the board
  Tap(SceneButton("BtnPlay"));
  ASSERT_TRUE(recorder->IsRecording());
  std::vector<Position> game;
  while (recorder->IsRecording() && game.size() < 60 * 60) {
    const size_t i = recorder->Track().size();
    const uint8_t keys = i < solution.size() ? solution[i] : 0;
    Hold(engine::Key::Left, keys & gw::KEY_LEFT);
    Hold(engine::Key::Right, keys & gw::KEY_RIGHT);
    Hold(engine::Key::Up, keys & gw::KEY_JUMP);
    Frames(1);
    const engine::Vec2 p = world->UNIT_SLIME->GetObject().GetWorldPosition();
    game.push_back({p.x, p.y});
  }
  ASSERT_TRUE(recorder->HasLastClear());
  EXPECT_TRUE(recorder->LastWasBest());
  const RunRecord run = recorder->LastClear();
  ASSERT_NE(gw::BestRuns::Instance().Find(gw::CategoryId::SHORT, 5), nullptr);
  EXPECT_EQ(*gw::BestRuns::Instance().Find(gw::CategoryId::SHORT, 5), run);
  EXPECT_EQ(run.track.size(), game.size() + 1);  // the frame of the tap came first
  app.reset();

  gw::PlayHarness play;
  ASSERT_TRUE(play.Start(gw::CategoryId::SHORT, 5));
  play.Step(run.track[0]);
  for (size_t i = 1; i < run.track.size(); ++i) {
    play.Step(run.track[i]);
    const engine::Vec2 p = play.Slime().GetObject().GetWorldPosition();
    ASSERT_EQ((Position{p.x, p.y}), game[i - 1]) << "frame " << i;
  }
  EXPECT_TRUE(play.Finished());
  const gw::PlayOutcome o = play.Outcome();
  EXPECT_EQ((RunClaim{o.finished, o.stars, gw::ToCentiseconds(o.time)}), run.claim);
  EXPECT_EQ(run.claim.stars, o.starTraps);
}

}  // namespace
