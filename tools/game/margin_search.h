#pragma once
// Making a route forgiving, room by room: from the play at a room's entry, a coarse search
// (route_search.h) for stretches of keys that reach the room the route enters next with the
// stars it held there (or the goal), each candidate judged by its slack (the share of runs that
// still make it with every event moved by up to the course's shift), the best kept; the next
// room is searched from where that one arrives.
#include <ostream>

#include "tools/game/route_search.h"
#include "tools/game/slack_gates.h"

namespace gw {

struct MarginSettings {
  SlackGates gates;
  double seconds = 60;     // for all the rooms
  int screenRuns = 16;     // runs that judge a candidate first
  int confirmRuns = 100;   // runs that a promising one must pass
  double accept = 0.93;    // a room is done when a candidate clears this share of the confirming runs
  double roomSeconds = 15; // a room's search keeps to at most this long
  int robustRuns = 3;      // the search keeps to runs of keys that hold when moved (robust_runs.h)
  uint32_t seed = 1;
  std::ostream* log = nullptr;
};

struct MarginOutcome {
  bool done = false;       // every room found a stretch (forgiving or not)
  InputTrack solution;     // to the goal flag
  long trials = 0, frames = 0, cells = 0;
};

// `play` is at the stage's start; `route` reaches the goal with every star trap.
MarginOutcome MakeRouteForgiving(PlayHarness& play, const StageNavigation& nav, const InputTrack& route,
                                 const MarginSettings& settings);

}  // namespace gw
