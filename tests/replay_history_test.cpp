// A recorded solution must play the same frames whatever the scene played before: from a
// fresh scene, straight again in the same scene, and after every other shipped stage.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/object.h"
#include "shipped_stages.h"
#include "objects/unit_slime.h"
#include "tools/game/play_harness.h"
#include "objects/monster_general.h"
#include "world/room_controll_data.h"
#include "world/room_manager.h"
#include "tools/game/stage_source.h"
#include "world/world_manager.h"

namespace {

using Shipped = gwtest::ShippedStage;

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
  const std::vector<Shipped> shipped = gwtest::ShippedStages();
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

// Starting a stage again after the slime went from one monster straight into another (the first
// keeps counting as taken until its room is built anew) or while it is inside one: the rooms are
// rebuilt from the pools, and every monster must start as in a fresh scene.
TEST(ReplayHistory, MonstersStartAfreshWhateverTheSlimeDidInsideThemBefore) {
  std::string text = "title Bats\nrooms 1 1\nstart 0 0\nroom 0 0\n##############\n";
  for (int i = 0; i < 8; ++i) text += "#............#\n";
  text += "#.......B....#\n#............#\n#....B.......#\n#............#\n#S..........K#\n##############\n";
  gw::StageSourceResult compiled = gw::CompileStageSource(text);
  ASSERT_TRUE(compiled.source) << (compiled.errors.empty() ? "" : compiled.errors.front().message);
  const gw::StageData stage = compiled.source->stage;
  auto roomMonsters = [](gw::PlayHarness& play) { return play.World().GetRoomControllData().GetCurrentRoom()->mListMnsGeneral; };
  auto monsters = [&](gw::PlayHarness& play) {
    std::vector<float> at;
    for (gw::MonsterGeneral* m : roomMonsters(play)) {
      const engine::Vec2 p = m->GetObject().GetWorldPosition();
      at.insert(at.end(), {p.x, p.y, m->IsParasited() ? 1.0f : 0.0f, m->mTmpValue1, m->mTmpValue2,
                           static_cast<float>(m->mPicIndex)});
    }
    return at;
  };
  auto idle = [&](gw::PlayHarness& play) {
    std::vector<std::vector<float>> frames;
    for (int i = 0; i < 240; ++i) play.Step(gw::KEY_NONE), frames.push_back(monsters(play));
    return frames;
  };
  gw::PlayHarness fresh;
  fresh.Start(gw::CategoryId::SHORT, 1, stage);
  const auto want = idle(fresh);

  gw::PlayHarness again;
  again.Start(gw::CategoryId::SHORT, 1, stage);
  again.Run(gw::InputTrack(60, gw::KEY_NONE));
  // Into the first bat, then straight into the second: the first stays taken.
  const auto bats = roomMonsters(again);
  ASSERT_EQ(bats.size(), 3u);
  again.Slime().HitMonster(*bats[0]);
  again.Slime().HitMonster(*bats[1]);
  ASSERT_TRUE(bats[0]->IsParasited());
  ASSERT_EQ(again.Slime().mParasiteMonster, bats[1]);
  // The pools hand their objects round from start to start: every one of them comes back.
  for (int start = 0; start < 8; ++start) {
    again.Restart();
    for (gw::MonsterGeneral* m : roomMonsters(again)) EXPECT_FALSE(m->IsParasited()) << "start " << start;
  }
  EXPECT_EQ(idle(again), want);
}

}  // namespace
