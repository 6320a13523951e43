#pragma once
// How much a solution's timing may drift before it stops working: its slack.
//
// The solution is played once as written, noting where it enters each room. Then, for each
// room (the stretch of inputs from entering it to entering the next), many runs start from a
// snapshot of the play at the room's entry with every key event of that stretch moved by its
// own random shift of up to k frames (each key keeps the order of its events; the rest of the
// solution is unchanged). A run counts when it enters the same next room without a death and
// with the stars held that the solution held there; in the last room, when it reaches the goal
// with every star trap and runs out alive. The stage as a whole is measured the same way, with
// every event of the solution moved at once. The runs are drawn from a fixed seed, so the same
// solution always measures the same.
#include <cstdint>
#include <vector>

#include "core/category_id.h"
#include "tools/game/key_events.h"
#include "tools/game/play_harness.h"
#include "stage/stage_data.h"

namespace gw {

struct SlackOptions {
  int shift = 4;        // k: events move by up to this many frames either way
  int runs = 100;       // runs per room and for the stage
  uint32_t seed = 1;
  bool wholeStage = true;  // also the runs with every event moved
};

struct RunShare {
  int runs = 0;
  int cleared = 0;
  double Share() const { return runs > 0 ? static_cast<double>(cleared) / runs : 0.0; }
};

struct RoomSlack {
  RoomEntry entry;  // where the stretch begins
  long frames = 0;  // its length
  RunShare share;
};

struct SlackReport {
  bool straight = false;  // the solution, as written, reaches the goal with every star trap
  long goalFrame = -1;
  float time = 0;         // the solution's play time
  int shift = 0;
  std::vector<RoomSlack> rooms;
  RunShare stage;
  KeyTiming timing;       // over the inputs before the goal
  // The least share over the rooms (1 when there are none).
  double WorstRoomShare() const;
};

// What a stretch of a solution must come to when its events are moved.
struct StretchTarget {
  bool toGoal = false;         // the goal with every star trap, run out alive (else: the next room)
  bool roomsOnTheWay = false;  // other rooms may be entered first (the whole stage)
  RoomEntry next;              // the room to enter
  int stars = 0;               // held when entering it
  long limit = 0;              // the frame by which it must be done
};
// How much later than the solution a moved stretch may be done: SpareFrames(k) frames.
long SpareFrames(int shift);

// Whether `track`, played from `start` (a snapshot of the play at some frame of `written`, the
// track it was taken with), comes to the target without a death.
bool ClearsStretch(PlayHarness& play, const HarnessSnapshot& start, const InputTrack& written, const InputTrack& track,
                   const StretchTarget& target);

// The share of options.runs runs that clear the stretch [from, to) of `track` with its events
// moved, each run from `start`, a snapshot of the play at frame `from` of the track (run r of a
// stretch with salt s always draws the same shifts).
RunShare MeasureStretch(PlayHarness& play, const HarnessSnapshot& start, const InputTrack& track, long from, long to,
                        const StretchTarget& target, const SlackOptions& options, uint32_t salt);

// Plays the stage in `play` (which it starts).
SlackReport MeasureSlack(PlayHarness& play, CategoryId::ID course, int stageNo, const StageData& stage,
                         const InputTrack& track, const SlackOptions& options);

}  // namespace gw
