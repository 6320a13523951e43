// The stage-proving commands run as functions: replay with its JSON line, check-stages over a
// folder of assets, the solver on small stages, and pictures of rooms.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "save_test_util.h"
#include "tools/game/play_harness.h"
#include "tools/game/check_stages_tool.h"
#include "tools/game/replay_tool.h"
#include "tools/game/solve_tool.h"
#include "tools/game/slack_gates.h"
#include "tools/game/stage_solver.h"
#include "tools/game/stage_tool.h"
#include "stage/stage_master.h"
#include "tools/game/stage_source.h"

namespace {

namespace fs = std::filesystem;

// Two rooms: walk right under a star that needs a jump, on into the next room to the goal.
constexpr const char* kTwoRooms = R"(title Two rooms
rooms 2 1
start 0 0
room 0 0
##############
#.............
#.............
#.............
#.............
#.............
#.............
#.............
#.............
#.............
#.............
#......*......
#.............
#S............
##############
room 1 0
##############
.............#
.............#
.............#
.............#
.............#
.............#
.............#
.............#
.............#
.............#
.............#
.............#
.........G...#
##############
)";

void Write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

struct CallResult {
  int rc;
  std::string out, err;
};

template <class F>
CallResult Call(F f, const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int rc = f(args, out, err);
  return {rc, out.str(), err.str()};
}

class ReplayTools : public ::testing::Test {
 protected:
  gwtest::TempDir dir;
  fs::path stages, assets;
  void SetUp() override {
    gw::StageMaster::ClearCache();
    stages = fs::path(dir.path()) / "stages";
    assets = fs::path(dir.path()) / "StageDatas";
    Write(stages / "Short" / "Short_001.txt", kTwoRooms);
  }
  void TearDown() override { gw::StageMaster::ClearCache(); }
  // A hand-written solution: walk, jump into the star, walk on to the goal.
  static std::string HandSolution() { return "wait 48\npress right\nwait 56\npress jump\nwait 12\nrelease jump\nwait 400\n"; }
};

TEST_F(ReplayTools, ReplayPrintsOneJsonLineAndPassesOnlyWithEveryStar) {
  struct Case {
    std::string solution;
    int rc;
    std::string json;
  };
  const Case cases[] = {
      {HandSolution(), 0,
       "{\"course\": \"Short\", \"stage\": 1, \"goal\": true, \"stars\": 1, \"star_traps\": 1, \"time\": "},
      // Walking under the star reaches the goal without it.
      {"wait 48\npress right\nwait 400\n", 1,
       "{\"course\": \"Short\", \"stage\": 1, \"goal\": true, \"stars\": 0, \"star_traps\": 1, \"time\": "},
      // Standing still reaches nothing.
      {"wait 120\n", 1, "{\"course\": \"Short\", \"stage\": 1, \"goal\": false, \"stars\": 0, \"star_traps\": 1, \"time\": "},
  };
  for (const Case& c : cases) {
    Write(stages / "Short" / "Short_001.solution", c.solution);
    const CallResult r = Call(gw::RunReplayTool, {"Short", "1", "--source", "--stages", stages.string()});
    EXPECT_EQ(r.rc, c.rc) << c.solution << r.err;
    EXPECT_EQ(r.out.rfind(c.json, 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\"deaths\": 0, \"rooms\": [{\"frame\": 0, \"area\": [0, 0]}"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("\"area\": [1, 0]}]}\n") != std::string::npos, c.json.find("\"goal\": true") != std::string::npos)
        << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
  }
}

TEST_F(ReplayTools, ReplayRefusesBadWordsAndMissingFiles) {
  struct Case {
    std::vector<std::string> args;
    int rc;
  };
  const Case cases[] = {
      {{"Short"}, 2},
      {{"Shorty", "1"}, 2},
      {{"Short", "0"}, 2},
      {{"Short", "91"}, 2},
      {{"Short", "1", "--bogus"}, 2},
      {{"Short", "2", "--source", "--stages", stages.string()}, 1},                  // no source
      {{"Short", "1", "/nowhere/x.solution", "--source", "--stages", stages.string()}, 1},  // no solution
  };
  for (const Case& c : cases) EXPECT_EQ(Call(gw::RunReplayTool, c.args).rc, c.rc) << c.args.size();
  // A solution with a touch in it is refused with its line.
  Write(stages / "Short" / "Short_001.solution", "wait 2\ntap 10 10\n");
  const CallResult r = Call(gw::RunReplayTool, {"Short", "1", "--source", "--stages", stages.string()});
  EXPECT_EQ(r.rc, 1);
  EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
}

TEST_F(ReplayTools, CheckStagesTablesEveryAssetAndFailsOnAnyFault) {
  ASSERT_EQ(Call(gw::RunStageTool, {"compile", stages.string(), assets.string()}).rc, 0);
  Write(stages / "Short" / "Short_001.solution", HandSolution());
  CallResult r = Call(gw::RunCheckStages, {stages.string(), assets.string()});
  EXPECT_EQ(r.rc, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("Short 1"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("1 of 1 stages pass"), std::string::npos) << r.out;

  // A second stage without a solution fails the whole check, and the table says why.
  Write(stages / "Short" / "Short_002.txt",
        std::string("title One room\nrooms 1 1\nstart 0 0\nroom 0 0\n##############\n") +
            "#............#\n#............#\n#............#\n#....###.....#\n#............#\n#............#\n"
            "#.........*..#\n#............#\n#...##.......#\n#............#\n#............#\n#............#\n"
            "#S.........G.#\n##############\n");
  ASSERT_EQ(Call(gw::RunStageTool, {"compile", stages.string(), assets.string()}).rc, 0);
  r = Call(gw::RunCheckStages, {stages.string(), assets.string()});
  EXPECT_EQ(r.rc, 1);
  EXPECT_NE(r.out.find("1 of 2 stages pass"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("FAIL"), std::string::npos) << r.out;

  EXPECT_EQ(Call(gw::RunCheckStages, {stages.string(), (assets / "none").string()}).rc, 1);
  EXPECT_EQ(Call(gw::RunCheckStages, {"a", "b", "c"}).rc, 2);
}

// The hand solution meets the player gates; a frame-exact one does not and fails the check
// unless the stage is waived; a waiver for a stage that meets them fails it too.
TEST_F(ReplayTools, CheckStagesHoldsTheGatesUnlessWaived) {
  ASSERT_EQ(Call(gw::RunStageTool, {"compile", stages.string(), assets.string()}).rc, 0);
  // The same route with a one-frame tap of left while the stage starts.
  const std::string exact =
      "wait 10\npress left\nwait 1\nrelease left\nwait 37\n" + HandSolution().substr(std::string("wait 48\n").size());
  struct Case {
    std::string solution, waivers;
    int rc;
    std::string result;
  };
  const Case cases[] = {
      {HandSolution(), "", 0, " ok\n"},
      {exact, "", 1, "FAIL: a 1-frame hold of left at frame 10 (under 3)"},
      {exact, "Short 1 rewrite pending\n", 0, "ok, waived (1 short of the gates, 0 warnings)"},
      {HandSolution(), "Short 1 rewrite pending\n", 1, "FAIL: waived, but meets the gates"},
      {HandSolution(), "Short 1\n", 1, ""},  // a waiver without a reason
  };
  for (const Case& c : cases) {
    Write(stages / "Short" / "Short_001.solution", c.solution);
    Write(stages / "gate-waivers.list", c.waivers);
    const CallResult r = Call(gw::RunCheckStages, {stages.string(), assets.string(), "--runs", "20"});
    EXPECT_EQ(r.rc, c.rc) << c.waivers << r.out << r.err;
    EXPECT_NE(r.out.find(c.result), std::string::npos) << r.out;
  }
}

// A spike under the ceiling beside the way into the second room: a warning of the static checks,
// which fails the check until the source allows it.
TEST_F(ReplayTools, CheckStagesFailsOnWarningsTheSourceDoesNotAllow) {
  std::string source = kTwoRooms;
  const std::string top = "room 0 0\n##############\n#.............\n";
  ASSERT_NE(source.find(top), std::string::npos);
  source.replace(source.find(top), top.size(), "room 0 0\n##############\n#...........v.\n");
  Write(stages / "Short" / "Short_001.solution", HandSolution());
  for (const std::string& allow : {std::string(), std::string("allow needle-at-entry the spike hangs out of reach\n")}) {
    std::string text = source;
    text.insert(text.find("room 0 0"), allow);
    Write(stages / "Short" / "Short_001.txt", text);
    ASSERT_EQ(Call(gw::RunStageTool, {"compile", stages.string(), assets.string()}).rc, 0);
    const CallResult r = Call(gw::RunCheckStages, {stages.string(), assets.string(), "--runs", "20"});
    EXPECT_EQ(r.rc, allow.empty() ? 1 : 0) << r.out;
    EXPECT_EQ(r.out.find("FAIL: 1 warning of the static checks") != std::string::npos, allow.empty()) << r.out;
    EXPECT_EQ(r.out.find("needle-at-entry: a needle at (12, 13)") != std::string::npos, allow.empty()) << r.out;
  }
}

// By default the solver makes a solution a player can follow (every room clears at the course's
// shift, no key tapped); with `fastest` it goes for the shortest route. Either replays to the
// same end.
TEST_F(ReplayTools, SolverFindsASolutionThatReplays) {
  gw::StageSourceResult compiled = gw::CompileStageSource(kTwoRooms);
  ASSERT_TRUE(compiled.source);
  for (const bool fastest : {false, true}) {
    gw::SolveOptions options;
    options.seconds = 30;
    options.fastest = fastest;
    options.improveSeconds = 0;
    options.polishSeconds = 2;
    const gw::SolveResult r = gw::SolveStage(gw::CategoryId::SHORT, 1, compiled.source->stage, options);
    ASSERT_TRUE(r.solved) << fastest;
    EXPECT_TRUE(r.outcome.Cleared());
    EXPECT_GT(r.trials, 0);
    ASSERT_TRUE(r.slack);
    if (!fastest) {
      EXPECT_TRUE(r.forgiving);
      EXPECT_TRUE(gw::GateFaults(*r.slack, gw::GatesOf(gw::CategoryId::SHORT)).empty());
      EXPECT_GE(r.slack->timing.shortestHold, 4);
    }
    // The written script replays to the same end.
    gw::InputTrack back;
    std::string error;
    ASSERT_TRUE(gw::ScriptToTrack(gw::TrackToScript(r.track), back, error)) << error;
    gw::PlayHarness play;
    play.Start(gw::CategoryId::SHORT, 1, compiled.source->stage);
    const gw::PlayOutcome o = play.Run(back);
    EXPECT_TRUE(o.Cleared());
    EXPECT_FLOAT_EQ(o.time, r.outcome.time);
  }
}

TEST_F(ReplayTools, SolveCommandWritesTheSolutionBesideTheSource) {
  const CallResult r = Call(gw::RunSolveTool, {"Short", "1", "--source", "--stages", stages.string(), "--quiet", "--seconds", "5"});
  ASSERT_EQ(r.rc, 0) << r.out << r.err;
  EXPECT_TRUE(fs::exists(stages / "Short" / "Short_001.solution"));
  EXPECT_EQ(Call(gw::RunReplayTool, {"Short", "1", "--source", "--stages", stages.string()}).rc, 0);
  EXPECT_EQ(Call(gw::RunSolveTool, {"Zero", "1"}).rc, 1);  // the title stage has no goal
  EXPECT_EQ(Call(gw::RunSolveTool, {"Short", "1", "--seconds", "-1"}).rc, 2);
}

TEST_F(ReplayTools, PicturesOfEveryRoom) {
  const fs::path out = fs::path(dir.path()) / "pics";
  const CallResult r = Call(gw::RunStagePictures, {"Short", "1", out.string(), "--source", "--stages", stages.string()});
  ASSERT_EQ(r.rc, 0) << r.err;
  for (const char* name : {"Short_001_0_0.png", "Short_001_1_0.png"}) {
    EXPECT_TRUE(fs::exists(out / name)) << name;
    EXPECT_GT(fs::file_size(out / name), 100u) << name;
  }
}

}  // namespace
