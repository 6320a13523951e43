#pragma once
// What a solver search is after, and what one look at the play tells it: a key for the coarse
// state the play is in (the archive keeps one input per key), a score (how near the goal), and
// whether the goal is reached.
//
// A search is after the goal flag with every star trap of the stage, or, for one room of a
// route, entering the next room with the stars the route held there.
#include <cstdint>

#include "tools/game/play_harness.h"
#include "tools/game/stage_navigation.h"

namespace gw {

struct SearchGoal {
  bool toGoal = true;    // the goal with every star trap (else: the room entry below)
  RoomEntry exit;        // the room to enter next
  int exitTarget = -1;   // the navigation target of the place where the route entered it
  uint32_t needStars = 0;  // star traps (bit i: StageNavigation star i) held by then
  // The whole stage's goal.
  static SearchGoal Stage(const StageNavigation& nav);
};

struct Observation {
  uint64_t key = 0;
  float score = 0;
  int stars = 0;
  float x = 0, y = 0;  // the slime in stage units
  bool reached = false;  // the goal of the search, as far as this frame tells
};

// The star traps taken so far, as StageNavigation bits.
uint32_t StarsTaken(PlayHarness& play, const StageNavigation& nav);
Observation Observe(PlayHarness& play, const StageNavigation& nav, const SearchGoal& goal);

}  // namespace gw
