#pragma once
// One trial of the solver: a few random runs of held keys from the current state of the play,
// reporting what it sees after each run.
//
// A fine trial (the shape of the fastest search) holds keys for any number of frames, taps
// included. A coarse trial plays the way a person does: every run of keys lasts a whole number
// of steps of 4 to 6 frames, a jump is held a step or more and let go for a step or more before
// the next one, so no key is held or let go for less than 4 frames.
#include <functional>
#include <random>

#include "tools/game/search_goal.h"

namespace gw {

class RobustRuns;

struct TrialShape {
  int minStep = 1, maxStep = 1;  // frames per step; 1: fine
  // Coarse jumps are mostly held long enough (24 frames or more) that a player's few frames
  // early or late on either end make no difference to their height.
  bool longJumps = false;
  static TrialShape Fine() { return {1, 1, false}; }
  static TrialShape Coarse() { return {4, 6, false}; }
  static TrialShape Player() { return {4, 6, true}; }
  bool IsFine() const { return maxStep <= 1; }
};

// After each run of keys: what the play shows, and the keys since the trial began. A report
// with `reached` set ends the trial (for the goal flag: after a run-out without a death).
using TrialReport = std::function<void(const Observation&, const InputTrack& suffix)>;

// Plays the trial from the current state; returns the frames it played. It ends at a death, a
// stray out of the shown room, the goal flag, a room entered that is not the search's exit (for
// a room's search), or after its last run. When a room's search enters its exit, the run that got
// there is played to its end in that room (so that no key is cut short by the room's edge) and
// the trial ends with a report that has `reached` set.
// With `robust`, a run that fails its check (robust_runs.h) ends the trial unreported.
// `heldBefore`: the keys of the frame before the trial.
long RunTrial(PlayHarness& play, const StageNavigation& nav, const SearchGoal& goal, const TrialShape& shape,
              std::mt19937& rng, const TrialReport& report, RobustRuns* robust = nullptr, uint8_t heldBefore = KEY_NONE);

// After the goal flag the slime runs out its motion without control until the result comes;
// a solution must not end with it falling onto spikes meanwhile.
bool RunsOutAlive(PlayHarness& play);

}  // namespace gw
