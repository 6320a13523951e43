/*
 * Measures slack by playing the solution once as written and then replaying parts of it with
 * shifted key events. The straight run saves a snapshot at each room entry, and the moved runs of
 * a stretch start from its snapshot, so earlier rooms are not played again. All runs share one
 * PlayHarness, which each run first sets back through GoBack. Nothing is measured unless the
 * straight run clears the stage without a death.
 */
#include "tools/game/slack_measure.h"

#include <algorithm>
#include <random>

#include "objects/unit_slime.h"
#include "tools/game/event_jitter.h"

namespace gw {
namespace {

// The solution played as written, with a snapshot at every room entry before the goal.
struct StraightRun {
  // The three vectors run in parallel: index i is the same room entry in each, and index 0 is the
  // stage's start.
  std::vector<RoomEntry> entries;
  std::vector<int> starsAtEntry;
  std::vector<HarnessSnapshot> snapshots;
  long goalFrame = -1;
  bool cleared = false;
  float time = 0;
};

void SaveEntry(PlayHarness& play, StraightRun& r) {
  r.snapshots.emplace_back();
  play.Save(r.snapshots.back());
  r.entries.push_back(play.RoomEntries().back());
  r.starsAtEntry.push_back(play.StarsHeld());
}

StraightRun PlayAsWritten(PlayHarness& play, const InputTrack& track) {
  StraightRun r;
  // The start is saved as the first entry, so the harness must already list one room entry before
  // any step.
  SaveEntry(play, r);
  for (size_t f = 0; f < track.size() && !play.GoalReached(); ++f) {
    play.Step(track[f]);
    // The goal is tested first, so a step that reaches it opens no new stretch; the last stretch
    // always ends at the goal.
    if (!play.GoalReached() && play.RoomEntries().size() > r.entries.size()) SaveEntry(play, r);
  }
  if (play.GoalReached()) r.goalFrame = play.Frame();
  // After the goal the keys are let go and the play runs on for a bounded time, because the
  // outcome only counts once the play has finished.
  for (int i = 0; i < kGoalRunOutFrames && play.GoalReached() && !play.Finished(); ++i) play.Step(KEY_NONE);
  const PlayOutcome o = play.Outcome();
  r.cleared = o.Cleared() && o.finished && o.deaths == 0;
  r.time = o.time;
  return r;
}

// Deaths are not looked at here; ClearsStretch compares their count itself afterwards.
bool RunsOutCleared(PlayHarness& play) {
  for (int i = 0; i < kGoalRunOutFrames && !play.Finished(); ++i) play.Step(KEY_NONE);
  const PlayOutcome o = play.Outcome();
  return o.Cleared() && o.finished;
}

// Back to the snapshot; should it no longer fit the scene, by replaying the solution from the
// start (the same state, only slower).
void GoBack(PlayHarness& play, const HarnessSnapshot& start, const InputTrack& written) {
  // The replay must use the track the snapshot was taken with, not the jittered one, or it would
  // arrive in another state.
  if (play.Load(start)) return;
  play.Restart();
  for (long f = 0; f < start.Frame() && f < static_cast<long>(written.size()); ++f) play.Step(written[static_cast<size_t>(f)]);
}

}  // namespace

bool ClearsStretch(PlayHarness& play, const HarnessSnapshot& start, const InputTrack& written, const InputTrack& track,
                   const StretchTarget& goal) {
  GoBack(play, start, written);
  // The counts are read after going back and serve as a baseline: only what changes during this
  // run is held against it.
  const size_t entries = play.RoomEntries().size();
  const int deaths = play.Deaths();
  const long strays = play.StrayFrames();
  while (play.Frame() < goal.limit) {
    const long f = play.Frame();
    // The play's frame number is the index into the track. Past the track's end no key is held, so
    // the slime may still coast to the target until the limit.
    play.Step(f < static_cast<long>(track.size()) ? track[static_cast<size_t>(f)] : static_cast<uint8_t>(KEY_NONE));
    if (play.Deaths() != deaths || play.StrayFrames() != strays) return false;
    // Touching the goal in a stretch that should end at a room entry is a failure, even if the
    // stage would count as cleared.
    if (play.GoalReached()) return goal.toGoal && RunsOutCleared(play) && play.Deaths() == deaths;
    // The first new room decides the run: a wrong room fails at once, while holding more stars
    // than the solution did is accepted.
    if (play.RoomEntries().size() > entries && !goal.roomsOnTheWay) {
      const RoomEntry& e = play.RoomEntries().back();
      return !goal.toGoal && e.areaX == goal.next.areaX && e.areaY == goal.next.areaY && play.StarsHeld() >= goal.stars;
    }
  }
  return false;
}

RunShare MeasureStretch(PlayHarness& play, const HarnessSnapshot& start, const InputTrack& track, long from, long to,
                        const StretchTarget& target, const SlackOptions& o, uint32_t salt) {
  RunShare share;
  const std::vector<KeyEvent> events = KeyEventsOf(track);
  std::vector<KeyEvent> moved;
  for (int r = 0; r < o.runs; ++r) {
    // Each run gets its own generator, so its shifts do not depend on how many numbers earlier
    // runs drew. Seed 1, salt 2 and run 3 give 2654435761 + 81006 + 3 = 2654516770; larger sums
    // wrap around harmlessly in unsigned arithmetic.
    std::mt19937 rng(o.seed * 2654435761u + salt * 40503u + static_cast<uint32_t>(r));
    moved = events;
    JitterEvents(moved, from, to, o.shift, rng);
    // The extra frames leave room for an event at the very end that moves later by the full shift.
    const InputTrack jittered = TrackFromEvents(moved, track.size() + static_cast<size_t>(o.shift));
    share.cleared += ClearsStretch(play, start, track, jittered, target) ? 1 : 0;
    ++share.runs;
  }
  return share;
}

long SpareFrames(int shift) { return 2L * shift + 120; }

double SlackReport::WorstRoomShare() const {
  double worst = 1.0;
  for (const RoomSlack& r : rooms) worst = std::min(worst, r.share.Share());
  return worst;
}

SlackReport MeasureSlack(PlayHarness& play, CategoryId::ID course, int stageNo, const StageData& stage,
                         const InputTrack& track, const SlackOptions& options) {
  SlackReport report;
  report.shift = options.shift;
  play.Start(course, stageNo, stage);
  const StraightRun straight = PlayAsWritten(play, track);
  report.straight = straight.cleared;
  report.goalFrame = straight.goalFrame;
  report.time = straight.time;
  if (!straight.cleared) return report;
  report.timing = MeasureKeyTiming(track, straight.goalFrame);
  const long spare = SpareFrames(options.shift);
  for (size_t i = 0; i < straight.entries.size(); ++i) {
    const bool last = i + 1 == straight.entries.size();
    const long from = straight.entries[i].frame;
    // With entries at frames 0 and 300 and the goal at 700, the stretches are [0, 300) and [300,
    // 700). At a shift of 4 the spare is 128 frames, so their limits are 428 and 828.
    const long to = last ? straight.goalFrame : straight.entries[i + 1].frame;
    StretchTarget goal;
    goal.toGoal = last;
    if (!last) goal.next = straight.entries[i + 1], goal.stars = straight.starsAtEntry[i + 1];
    goal.limit = to + spare;
    // Salts start at 1 here because 0 belongs to the whole-stage runs, which keeps the shifts of
    // the two apart.
    const RunShare share = MeasureStretch(play, straight.snapshots[i], track, from, to, goal, options, static_cast<uint32_t>(i + 1));
    report.rooms.push_back({straight.entries[i], to - from, share});
  }
  if (options.wholeStage) {
    StretchTarget goal;
    goal.toGoal = goal.roomsOnTheWay = true;
    goal.limit = straight.goalFrame + spare;
    report.stage = MeasureStretch(play, straight.snapshots[0], track, 0, straight.goalFrame, goal, options, 0);
  }
  return report;
}

}  // namespace gw
