// A snapshot of the play brings the whole play back: restoring it and playing on gives exactly
// the frames the run gave from that point, for every shipped solution, also after the scene
// played on elsewhere, grew its pools for another stage, or was restored to another point.
#include <gtest/gtest.h>


#include "alloc_counter.h"
#include "engine/app.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "objects/unit_slime.h"
#include "progress/random_manager.h"
#include "shipped_stages.h"
#include "world/room_controll_data.h"
#include "world/world_manager.h"

namespace {

// What one frame shows: the slime, the world's state and area, and a digest of every object's
// place and activation in the scene.
struct FrameState {
  float x, y;
  int live, state, areaX, areaY, active;
  uint64_t scene;
  bool operator==(const FrameState&) const = default;
};

uint64_t SceneDigest(const engine::Scene& scene) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&](const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  };
  // Objects kept across scene loads (the audio manager's) are no part of the play.
  std::vector<const engine::Object*> stack;
  for (const engine::Object* r : scene.GetRoots())
    if (!r->IsPersistent()) stack.push_back(r);
  while (!stack.empty()) {
    const engine::Object* o = stack.back();
    stack.pop_back();
    const engine::Vec2 p = o->GetWorldPosition();
    const int flags = (o->IsActiveSelf() ? 1 : 0) | (o->IsActiveInHierarchy() ? 2 : 0);
    mix(&p, sizeof p);
    mix(&flags, sizeof flags);
    for (const engine::Object* c : o->GetChildren()) stack.push_back(c);
  }
  return h;
}

FrameState Look(gw::PlayHarness& play, bool withScene) {
  const engine::Vec2 p = play.Slime().GetObject().GetWorldPosition();
  gw::WorldManager& w = play.World();
  return {p.x, p.y, play.Slime().IsLive() ? 1 : 0, static_cast<int>(w.mState), w.GetRoomControllData().GetCurrentAreaX(),
          w.GetRoomControllData().GetCurrentAreaY(), play.Slime().GetObject().IsActiveInHierarchy() ? 1 : 0,
          withScene ? SceneDigest(play.GetApp().GetScene()) : 0};
}

// Plays track[from..] and what follows the goal; one state per frame (the whole scene every
// 16th frame).
std::vector<FrameState> PlayOn(gw::PlayHarness& play, const gw::InputTrack& track, size_t from) {
  std::vector<FrameState> frames;
  for (size_t f = from; f < track.size() && !play.Finished(); ++f) {
    play.Step(track[f]);
    frames.push_back(Look(play, f % 16 == 0));
  }
  for (int i = 0; i < 150 && play.GoalReached() && !play.Finished(); ++i) {
    play.Step(gw::KEY_NONE);
    frames.push_back(Look(play, false));
  }
  return frames;
}

void ExpectSameFrames(const std::vector<FrameState>& want, const std::vector<FrameState>& got, const std::string& what) {
  size_t first = 0;
  while (first < want.size() && first < got.size() && want[first] == got[first]) ++first;
  EXPECT_EQ(first, want.size()) << what << ": differs " << first << " frames after the snapshot";
  EXPECT_EQ(want.size(), got.size()) << what;
}

struct Trace {
  std::vector<FrameState> frames;
  gw::PlayOutcome outcome;
  std::vector<gw::RoomEntry> entries;
};

// The whole solution from the stage's start, saving the play just before the given frames
// (those the run reaches).
Trace PlayStraight(gw::PlayHarness& play, const gwtest::ShippedStage& s, const std::vector<size_t>& points,
                   std::vector<gw::HarnessSnapshot>& snaps) {
  EXPECT_TRUE(play.Start(s.course, s.stageNo)) << s.label;
  Trace r;
  for (size_t f = 0; f < s.track.size() && !play.Finished(); ++f) {
    for (size_t p = 0; p < points.size(); ++p)
      if (points[p] == f) {
        EXPECT_TRUE(play.Save(snaps[p])) << s.label << ": " << snaps[p].Play().Failure();
      }
    play.Step(s.track[f]);
    r.frames.push_back(Look(play, f % 16 == 0));
  }
  for (int i = 0; i < 150 && play.GoalReached() && !play.Finished(); ++i) {
    play.Step(gw::KEY_NONE);
    r.frames.push_back(Look(play, false));
  }
  r.outcome = play.Outcome();
  r.entries = play.RoomEntries();
  return r;
}

void ExpectSameRun(const Trace& whole, size_t from, gw::PlayHarness& play, const std::vector<FrameState>& got,
                   const std::string& what) {
  ExpectSameFrames(std::vector<FrameState>(whole.frames.begin() + static_cast<long>(from), whole.frames.end()), got, what);
  const gw::PlayOutcome o = play.Outcome();
  EXPECT_EQ(o.goal, whole.outcome.goal) << what;
  EXPECT_EQ(o.stars, whole.outcome.stars) << what;
  EXPECT_EQ(o.time, whole.outcome.time) << what;
  EXPECT_EQ(o.frames, whole.outcome.frames) << what;
  EXPECT_EQ(o.deaths, whole.outcome.deaths) << what;
  EXPECT_EQ(play.RoomEntries(), whole.entries) << what;
}

TEST(PlaySnapshot, RestoringPlaysOnExactlyAsTheRunDidForEveryShippedStage) {
  std::vector<gwtest::ShippedStage> shipped = gwtest::ShippedStages();
  ASSERT_FALSE(shipped.empty());
  gw::PlayHarness play;
  for (size_t i = 0; i < shipped.size(); ++i) {
    const gwtest::ShippedStage& s = shipped[i];
    const size_t n = s.track.size();
    // The first frame, a quarter, half way and late in the run.
    const std::vector<size_t> points = {0, n / 4, n / 2, n * 7 / 8};
    std::vector<gw::HarnessSnapshot> snaps(points.size());
    const Trace whole = PlayStraight(play, s, points, snaps);
    // The latest point first: each restore then undoes a longer stretch of play.
    for (size_t p = points.size(); p-- > 0;) {
      if (snaps[p].Empty()) continue;
      ASSERT_TRUE(play.Load(snaps[p])) << s.label;
      EXPECT_EQ(play.Frame(), static_cast<long>(points[p]));
      ExpectSameRun(whole, points[p], play, PlayOn(play, s.track, points[p]),
                    s.label + " from frame " + std::to_string(points[p]));
    }
    // Still after another stage was played in the scene (which may have grown the pools).
    const gwtest::ShippedStage& other = shipped[(i + 1) % shipped.size()];
    ASSERT_TRUE(play.Start(other.course, other.stageNo));
    play.Run(other.track);
    ASSERT_TRUE(play.Load(snaps[1])) << s.label << " after " << other.label;
    ExpectSameRun(whole, points[1], play, PlayOn(play, s.track, points[1]), s.label + " after " + other.label);
  }
}

}  // namespace

namespace {

// Once a snapshot has been taken and restored, taking into it again and restoring it allocate
// nothing: a search can go back and forth without touching the heap.
TEST(PlaySnapshot, WarmSnapshotsTakeAndRestoreWithoutAllocating) {
  const std::vector<gwtest::ShippedStage> shipped = gwtest::ShippedStages();
  ASSERT_FALSE(shipped.empty());
  const gwtest::ShippedStage& s = shipped.back();
  gw::PlayHarness play;
  ASSERT_TRUE(play.Start(s.course, s.stageNo));
  const size_t half = s.track.size() / 2;
  for (size_t f = 0; f < half; ++f) play.Step(s.track[f]);
  gw::HarnessSnapshot snap;
  ASSERT_TRUE(play.Save(snap));
  for (size_t f = half; f < half + 120 && f < s.track.size(); ++f) play.Step(s.track[f]);
  ASSERT_TRUE(play.Load(snap));
  ASSERT_TRUE(play.Save(snap));
  for (size_t f = half; f < half + 120 && f < s.track.size(); ++f) play.Step(s.track[f]);
  bool restored = false, taken = false;
  const long n = gwtest::AllocCounter::Measure([&] {
    restored = play.Load(snap);
    taken = play.Save(snap);
  });
  EXPECT_TRUE(restored && taken);
  EXPECT_EQ(n, 0) << s.label;
}

}  // namespace
