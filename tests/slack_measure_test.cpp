// The timing slack of a solution: its key events, moved as a player's would be, and the share of
// runs that still clear; the gates catch a frame-exact route and pass a forgiving one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "tools/game/event_jitter.h"
#include "tools/game/key_events.h"
#include "tools/game/slack_gates.h"
#include "tools/game/slack_measure.h"
#include "tools/game/slack_tool.h"
#include "tools/game/stage_inputs.h"
#include "stage/stage_master.h"

namespace {

namespace fs = std::filesystem;
using gw::KEY_JUMP;
using gw::KEY_LEFT;
using gw::KEY_NONE;
using gw::KEY_RIGHT;

gw::InputTrack Track(std::initializer_list<std::pair<uint8_t, int>> runs) {
  gw::InputTrack t;
  for (auto [keys, n] : runs) t.insert(t.end(), static_cast<size_t>(n), keys);
  return t;
}

TEST(SlackKeys, HoldsAndGapsOfATrack) {
  struct Case {
    gw::InputTrack track;
    long until;
    int hold, gap;
    uint8_t holdKey, gapKey;
  };
  const Case cases[] = {
      // Jump held 5, let go 2 frames, pressed again for 9; right held throughout (no hold).
      {Track({{KEY_RIGHT, 3}, {KEY_RIGHT | KEY_JUMP, 5}, {KEY_RIGHT, 2}, {KEY_RIGHT | KEY_JUMP, 9}, {KEY_RIGHT, 4}}), 100, 5,
       2, KEY_JUMP, KEY_JUMP},
      // A one-frame tap of left; the gap is between the two taps of left.
      {Track({{KEY_LEFT, 1}, {KEY_NONE, 6}, {KEY_LEFT, 4}, {KEY_NONE, 1}}), 100, 1, 6, KEY_LEFT, KEY_LEFT},
      // Events from `until` on do not count: the tap at frame 10 is after the goal.
      {Track({{KEY_JUMP, 8}, {KEY_NONE, 2}, {KEY_JUMP, 1}, {KEY_NONE, 1}}), 10, 8, gw::KeyTiming::NONE, KEY_JUMP, 0},
  };
  for (const Case& c : cases) {
    const gw::KeyTiming t = gw::MeasureKeyTiming(c.track, c.until);
    EXPECT_EQ(t.shortestHold, c.hold);
    EXPECT_EQ(t.shortestGap, c.gap);
    EXPECT_EQ(t.holdKey, c.holdKey);
    if (c.gap != gw::KeyTiming::NONE) {
      EXPECT_EQ(t.gapKey, c.gapKey);
    }
    EXPECT_EQ(gw::TrackFromEvents(gw::KeyEventsOf(c.track), c.track.size()), c.track);
  }
}

// Random tracks, moved over a stretch: every key keeps alternating press and release a frame
// apart at least, nothing moves outside the stretch or before its start, and an event moves by
// more than k only when a neighbour of its own key pushed it.
TEST(SlackKeys, MovedEventsKeepEachKeysOrder) {
  std::mt19937 make(7);
  for (int trial = 0; trial < 300; ++trial) {
    gw::InputTrack track;
    for (int i = 0; i < 40; ++i) track.insert(track.end(), 1 + make() % 6, static_cast<uint8_t>(make() % 8));
    const std::vector<gw::KeyEvent> events = gw::KeyEventsOf(track);
    const long from = static_cast<long>(make() % 60), to = from + 20 + static_cast<long>(make() % 80);
    const int k = 1 + static_cast<int>(make() % 6);
    std::vector<gw::KeyEvent> moved = events;
    std::mt19937 rng(static_cast<uint32_t>(trial));
    gw::JitterEvents(moved, from, to, k, rng);
    ASSERT_EQ(moved.size(), events.size());
    long last[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    for (size_t i = 0; i < moved.size(); ++i) {
      const gw::KeyEvent& e = events[i];
      const gw::KeyEvent& m = moved[i];
      ASSERT_EQ(m.key, e.key);
      ASSERT_EQ(m.press, e.press);
      if (e.frame < from || e.frame >= to) ASSERT_EQ(m.frame, e.frame);
      else ASSERT_GE(m.frame, from);
      ASSERT_GT(m.frame, last[m.key]) << "trial " << trial;
      last[m.key] = m.frame;
    }
    // No event moves later than its shift allows, so the track built back from them holds them
    // all, and no others.
    std::stable_sort(moved.begin(), moved.end(), [](const gw::KeyEvent& a, const gw::KeyEvent& b) {
      return a.frame != b.frame ? a.frame < b.frame : a.key < b.key;
    });
    ASSERT_EQ(gw::KeyEventsOf(gw::TrackFromEvents(moved, track.size() + static_cast<size_t>(k))), moved);
  }
}

class SlackGates : public ::testing::Test {
 protected:
  void TearDown() override { gw::StageMaster::ClearCache(); }
  int Slack(const std::vector<std::string>& args, std::string& out) {
    std::ostringstream o, e;
    const int rc = gw::RunSlackTool(args, o, e);
    out = o.str() + e.str();
    return rc;
  }
};

// The belt shaft is left by a 1-2 frame tap; the solver's route holds a key for one frame.
TEST_F(SlackGates, AFrameExactRouteFailsAndAForgivingOnePasses) {
  const std::string exact = std::string(GW_TEST_DATA_DIR) + "/slack/belt_shaft.txt";
  std::string out;
  EXPECT_EQ(Slack({"Short", "1", "--stage-file", exact}, out), 1) << out;
  EXPECT_NE(out.find("a 1-frame hold"), std::string::npos) << out;
  EXPECT_NE(out.find("gates (every room 90 % at ±4, holds and gaps of 3 frames or more): not met"), std::string::npos) << out;

  // Walk right, jump into the star with a long hold, walk on to the goal in the next room.
  const std::string forgiving = std::string(GW_TEST_DATA_DIR) + "/slack/two_rooms.txt";
  EXPECT_EQ(Slack({"Short", "1", "--stage-file", forgiving}, out), 0) << out;
  EXPECT_NE(out.find("): met"), std::string::npos) << out;
}

// Unmoved, every room of the frame-exact route clears every time: the runs that start from a
// room's snapshot play exactly as the solution did.
TEST_F(SlackGates, UnmovedEventsClearEveryRoom) {
  std::string error;
  std::ifstream in(std::string(GW_TEST_DATA_DIR) + "/slack/belt_shaft.solution");
  std::ostringstream script;
  script << in.rdbuf();
  gw::InputTrack track;
  ASSERT_TRUE(gw::ScriptToTrack(script.str(), track, error)) << error;
  std::ostringstream err;
  const std::optional<gw::StageData> stage =
      gw::LoadStageFile(std::string(GW_TEST_DATA_DIR) + "/slack/belt_shaft.txt", gw::CategoryId::SHORT, err);
  ASSERT_TRUE(stage) << err.str();
  gw::SlackOptions options;
  options.shift = 0;
  options.runs = 3;
  gw::PlayHarness play;
  const gw::SlackReport r = gw::MeasureSlack(play, gw::CategoryId::SHORT, 1, *stage, track, options);
  ASSERT_TRUE(r.straight);
  ASSERT_EQ(r.rooms.size(), 2u);
  for (const gw::RoomSlack& room : r.rooms) EXPECT_EQ(room.share.cleared, 3);
  EXPECT_EQ(r.stage.cleared, 3);
  EXPECT_EQ(r.rooms[1].entry.frame, r.rooms[0].frames);
}

}  // namespace
