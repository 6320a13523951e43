// The headless play harness of the stage tools: scripts to frame keys and back, a tiny stage
// played by a hand-written script, deaths, restarts.
#include <gtest/gtest.h>

#include <string>

#include "engine/object.h"
#include "objects/unit_slime.h"
#include "tools/game/play_harness.h"
#include "tools/game/stage_source.h"
#include "world/room_controll_data.h"
#include "world/world_manager.h"

namespace {

using gw::InputTrack;
using gw::PlayHarness;

// One room: floor, walls, the slime on the left, then whatever `row1` puts on the floor row.
std::string OneRoom(const std::string& row1, const std::string& legend = "", const std::string& row3 = "#............#") {
  std::string s = "title Test room\nrooms 1 1\nstart 0 0\nroom 0 0\n" + legend;
  s += "##############\n";
  for (int i = 0; i < 10; ++i) s += "#............#\n";
  s += row3 + "\n#............#\n";
  s += row1 + "\n";
  s += "##############\n";
  return s;
}

gw::StageData Compile(const std::string& text) {
  gw::StageSourceResult r = gw::CompileStageSource(text);
  EXPECT_TRUE(r.errors.empty()) << (r.errors.empty() ? "" : r.errors.front().message);
  return r.source ? r.source->stage : gw::StageData{};
}

InputTrack Track(const std::string& script) {
  InputTrack t;
  std::string error;
  EXPECT_TRUE(gw::ScriptToTrack(script, t, error)) << error;
  return t;
}

TEST(ReplayScripts, KeysOfEachFrame) {
  struct Case {
    const char* script;
    InputTrack track;
  };
  const Case cases[] = {
      {"press right\nwait 3\nrelease right\n", {2, 2, 2, 0}},
      {"press left\npress jump\nwait 2\nrelease jump\nwait 1\nrelease left\n", {5, 5, 1, 0}},
      // The frame after the last wait is the one in which the script runs out.
      {"press x\nwait 1\nrelease x\npress z\npress m\nwait 2\n", {2, 5, 5, 5}},  // the game's other keys
      {"press return\nwait 2\n", {0, 0, 0}},                                 // not a play key
      {"wait 0.05s\npress pad-a\nwait 1\nrelease pad-a\n", {0, 0, 0, 4, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(Track(c.script), c.track) << c.script;
}

TEST(ReplayScripts, RefusesTouchesAndBadLines) {
  for (const char* script : {"press zone-left\nwait 2\n", "tap 10 10\n", "press nothing\n", "wait\n"}) {
    InputTrack t;
    std::string error;
    EXPECT_FALSE(gw::ScriptToTrack(script, t, error)) << script;
    EXPECT_NE(error.find("line"), std::string::npos) << error;
  }
}

TEST(ReplayScripts, TrackToScriptRoundTrips) {
  const InputTrack tracks[] = {
      {0},
      {2, 2, 2, 0},
      {0, 0, 6, 6, 2, 2, 1, 5, 4, 0, 0},
      {7, 3},  // ends with keys held: a frame without keys is added
  };
  for (const InputTrack& t : tracks) {
    InputTrack expected = t;
    if (expected.back() != 0) expected.push_back(0);
    const std::string script = gw::TrackToScript(t, {"a header line"});
    EXPECT_EQ(script.rfind("# a header line\n", 0), 0u);
    EXPECT_EQ(Track(script), expected) << script;
  }
}

TEST(ReplayStageInfo, CountsStarTrapsAndCourseWords) {
  gw::StageData s = Compile(OneRoom("#S...*....G..#"));
  EXPECT_EQ(gw::CountStarTraps(s), 1);
  gw::CategoryId::ID c{};
  ASSERT_TRUE(gw::CourseFromWord("Middle", c));
  EXPECT_EQ(c, gw::CategoryId::MIDDLE);
  EXPECT_FALSE(gw::CourseFromWord("middle", c));
}

class ReplayHarness : public ::testing::Test {
 protected:
  PlayHarness play;
};

TEST_F(ReplayHarness, WalkingRightTakesTheStarAndReachesTheGoal) {
  play.Start(gw::CategoryId::SHORT, 1, Compile(OneRoom("#S...*....G..#")));
  const gw::PlayOutcome o = play.Run(Track("press right\nwait 150\nrelease right\n"));
  EXPECT_TRUE(o.goal);
  EXPECT_TRUE(o.finished);
  EXPECT_EQ(o.stars, 1);
  EXPECT_EQ(o.starTraps, 1);
  EXPECT_TRUE(o.Cleared());
  EXPECT_EQ(o.deaths, 0);
  // The start freeze does not count, the appearance (0.3 s) does, then about 8 units at 5 units/s.
  EXPECT_GT(o.time, 0.3f + 7.0f / 5.0f);
  EXPECT_LT(o.time, 0.3f + 9.0f / 5.0f);
}

TEST_F(ReplayHarness, JumpingOverTheStarLeavesItBehind) {
  play.Start(gw::CategoryId::SHORT, 1, Compile(OneRoom("#S...*....G..#")));
  // Walk, then jump just before the star and land beyond it.
  const gw::PlayOutcome o = play.Run(Track("wait 48\npress right\nwait 32\npress jump\nwait 30\nrelease jump\nwait 120\n"));
  EXPECT_TRUE(o.goal);
  EXPECT_EQ(o.stars, 0);
  EXPECT_FALSE(o.Cleared());
}

TEST_F(ReplayHarness, WalkingIntoANeedleIsADeath) {
  play.Start(gw::CategoryId::SHORT, 1, Compile(OneRoom("#S..^.*...G..#")));
  const gw::PlayOutcome o = play.Run(Track("press right\nwait 90\nrelease right\nwait 30\n"));
  EXPECT_FALSE(o.goal);
  EXPECT_EQ(o.deaths, 1);
  EXPECT_FALSE(play.Slime().IsLive());
  // Without a press the slime comes back by itself at the start, and dies again when it walks on.
  const gw::PlayOutcome again = play.Run(Track("wait 200\npress right\nwait 90\n"));
  EXPECT_EQ(again.deaths, 2);
  EXPECT_FALSE(again.gameOver);
}

TEST_F(ReplayHarness, LosingEveryLifeIsAGameOver) {
  play.Start(gw::CategoryId::SHORT, 1, Compile(OneRoom("#S^.......G..#")));
  std::string script;
  for (int i = 0; i < 5; ++i) script += "press right\nwait 60\nrelease right\nwait 200\n";
  // After the last life no respawn comes by itself; a press then ends the game.
  const gw::PlayOutcome lying = play.Run(Track(script));
  EXPECT_EQ(lying.deaths, 5);
  EXPECT_FALSE(lying.gameOver);
  const gw::PlayOutcome o = play.Run(Track("press jump\nwait 5\n"));
  EXPECT_EQ(o.deaths, 5);
  EXPECT_TRUE(o.gameOver);
  EXPECT_FALSE(o.goal);
}

TEST_F(ReplayHarness, RestartPlaysTheSameRunAgain) {
  play.Start(gw::CategoryId::SHORT, 1,
             Compile(OneRoom("#S....*...G..#", "legend 1 move dx=3 time=20\n", "#...11.......#")));
  const InputTrack track = Track("press right\nwait 20\npress jump\nwait 12\nrelease jump\nwait 150\n");
  const gw::PlayOutcome first = play.Run(track);
  const float x = play.Slime().GetObject().GetWorldPosition().x;
  play.Restart();
  EXPECT_EQ(play.Frame(), 0);
  const gw::PlayOutcome second = play.Run(track);
  EXPECT_EQ(second.goal, first.goal);
  EXPECT_EQ(second.stars, first.stars);
  EXPECT_EQ(second.frames, first.frames);
  EXPECT_FLOAT_EQ(second.time, first.time);
  EXPECT_FLOAT_EQ(play.Slime().GetObject().GetWorldPosition().x, x);
}

// Stepping back over a room's edge right after crossing it: the world follows the slime back
// (the room sensor is a point, so it always begins an overlap with the room it returns to), and
// the harness never sees the slime outside the room the world shows.
TEST_F(ReplayHarness, GoingBackOverARoomEdgeAtOnceIsFollowed) {
  // Two rooms side by side, open between them, the flag in the second.
  std::string text = "title Two rooms\nrooms 2 1\nstart 0 0\nroom 0 0\n##############\n";
  for (int i = 0; i < 12; ++i) text += "#.............\n";
  text += "#S............\n##############\nroom 1 0\n##############\n";
  for (int i = 0; i < 12; ++i) text += ".............#\n";
  text += "..........G..#\n##############\n";
  play.Start(gw::CategoryId::SHORT, 1, Compile(text));
  // Walk right until the world changes rooms, then straight back.
  InputTrack track(48, gw::KEY_NONE);
  play.Run(track);
  int frames = 0;
  while (play.World().GetRoomControllData().GetCurrentAreaX() == 0 && frames++ < 400) play.Step(gw::KEY_RIGHT);
  ASSERT_EQ(play.World().GetRoomControllData().GetCurrentAreaX(), 1);
  play.Run(InputTrack(120, gw::KEY_LEFT));
  EXPECT_EQ(play.World().GetRoomControllData().GetCurrentAreaX(), 0) << "the world follows the slime back";
  EXPECT_EQ(play.StrayFrames(), 0);
  // Going on in the same direction is fine.
  play.Restart();
  play.Run(InputTrack(48, gw::KEY_NONE));
  const gw::PlayOutcome on = play.Run(InputTrack(400, gw::KEY_RIGHT));
  EXPECT_TRUE(on.goal);
  EXPECT_EQ(on.strayFrames, 0);
}

// A slime standing outside the room the world takes for the current one makes a run no proof;
// the harness notices it (here the slime is put there by hand, with no room change).
TEST_F(ReplayHarness, NoticesASlimeOutsideTheCurrentRoom) {
  play.Start(gw::CategoryId::SHORT, 1, Compile(OneRoom("#S....*...G..#")));
  play.Run(InputTrack(48, gw::KEY_NONE));
  EXPECT_FALSE(play.Strayed());
  play.Slime().SetPosXY(16, 1);
  EXPECT_TRUE(play.Strayed());
  play.Slime().SetPosXY(5, 1);
  EXPECT_FALSE(play.Strayed());
}

}  // namespace
