// A recorded solution must play the same frames whatever the scene played before: from a
// fresh scene, straight again in the same scene, and after every other shipped stage.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/object.h"
#include "objects/unit_slime.h"
#include "tools/game/play_harness.h"
#include "world/room_controll_data.h"
#include "world/world_manager.h"

namespace {

namespace fs = std::filesystem;

struct Shipped {
  gw::CategoryId::ID course;
  int stageNo;
  gw::InputTrack track;
  std::string label;
};

std::vector<Shipped> ShippedSolutions() {
  std::vector<Shipped> out;
  for (int c = gw::CategoryId::ZERO; c < gw::CategoryId::NUM; ++c) {
    const auto course = static_cast<gw::CategoryId::ID>(c);
    const std::string& word = gw::CategoryId::GetFileName(course);
    for (int n = 1; n <= gw::CategoryId::GetStageNum(course); ++n) {
      char name[64];
      std::snprintf(name, sizeof name, "%s_%03d.solution", word.c_str(), n);
      const fs::path path = fs::path(GW_SOURCE_DIR) / "stages" / word / name;
      std::ifstream in(path);
      if (!in) continue;
      std::ostringstream text;
      text << in.rdbuf();
      Shipped s{course, n, {}, word + " " + std::to_string(n)};
      std::string error;
      EXPECT_TRUE(gw::ScriptToTrack(text.str(), s.track, error)) << path << ": " << error;
      out.push_back(std::move(s));
    }
  }
  return out;
}

// What a frame of play shows: where the slime is, whether it lives and is shown, the world's
// state and area.
struct FrameState {
  float x, y;
  int live, state, areaX, areaY, active;
  bool operator==(const FrameState& o) const { return std::memcmp(this, &o, sizeof o) == 0; }
};

struct Trace {
  std::vector<FrameState> frames;
  gw::PlayOutcome outcome;
};

Trace Play(gw::PlayHarness& play, const Shipped& s) {
  Trace t;
  EXPECT_TRUE(play.Start(s.course, s.stageNo)) << s.label;
  auto record = [&] {
    const engine::Vec2 p = play.Slime().GetObject().GetWorldPosition();
    gw::WorldManager& w = play.World();
    t.frames.push_back({p.x, p.y, play.Slime().IsLive() ? 1 : 0, static_cast<int>(w.mState),
                        w.GetRoomControllData().GetCurrentAreaX(), w.GetRoomControllData().GetCurrentAreaY(), play.Slime().GetObject().IsActiveInHierarchy() ? 1 : 0});
  };
  for (uint8_t keys : s.track) {
    if (play.Finished()) break;
    play.Step(keys);
    record();
  }
  for (int i = 0; i < 150 && play.GoalReached() && !play.Finished(); ++i) {
    play.Step(gw::KEY_NONE);
    record();
  }
  t.outcome = play.Outcome();
  return t;
}

void ExpectSame(const Trace& want, const Trace& got, const std::string& what) {
  size_t first = 0;
  while (first < want.frames.size() && first < got.frames.size() && want.frames[first] == got.frames[first]) ++first;
  EXPECT_EQ(first, want.frames.size()) << what << ": frames differ from frame " << first + 1;
  EXPECT_EQ(want.frames.size(), got.frames.size()) << what;
  EXPECT_EQ(want.outcome.goal, got.outcome.goal) << what;
  EXPECT_EQ(want.outcome.stars, got.outcome.stars) << what;
  EXPECT_EQ(want.outcome.time, got.outcome.time) << what;
}

TEST(ReplayHistory, EverySolutionPlaysTheSameFramesWhateverWasPlayedBefore) {
  const std::vector<Shipped> shipped = ShippedSolutions();
  ASSERT_FALSE(shipped.empty());
  std::vector<Trace> fresh;
  for (const Shipped& s : shipped) {
    gw::PlayHarness play;
    fresh.push_back(Play(play, s));
  }
  gw::PlayHarness shared;
  for (size_t i = 0; i < shipped.size(); ++i) {
    const Trace first = Play(shared, shipped[i]);
    ExpectSame(fresh[i], first, shipped[i].label + " after the stages before it");
    ExpectSame(fresh[i], Play(shared, shipped[i]), shipped[i].label + " a second time in the same scene");
  }
  // Every stage again, now after every other stage was played in this scene.
  for (size_t i = 0; i < shipped.size(); ++i)
    ExpectSame(fresh[i], Play(shared, shipped[i]), shipped[i].label + " after every other stage");
}

}  // namespace
