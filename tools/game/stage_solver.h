#pragma once
// A search for a stage's solution through the real game code: inputs that reach the goal with
// every star trap of the stage held, found in memory (the play is copied and put back with
// snapshots, world/play_snapshot.h).
//
// By default the solution is one a person can play: a coarse search (route_search.h) finds a
// route with keys held and let go in steps of 4 to 6 frames, then each room of it is searched
// again from where the slime enters it for the stretch whose timing tolerates the course's
// shifts best (margin_search.h). With `fastest`, a fine search finds the shortest route it can,
// then local search shortens it further (solution_polish.h): the stage's par, not a player's
// solution.
#include <cstdint>
#include <optional>
#include <ostream>

#include "core/category_id.h"
#include "tools/game/play_harness.h"
#include "tools/game/slack_measure.h"
#include "tools/game/stage_navigation.h"
#include "stage/stage_data.h"

namespace gw {

struct SolveOptions {
  double seconds = 60;   // the whole search keeps to about this long
  uint32_t seed = 1;     // the same seed searches the same way (as far as the time allows)
  bool fastest = false;  // the shortest route instead of a forgiving one
  // Fastest: after the first solution the search goes on for a shorter one this long (negative:
  // half as long as the first took, 2 to 15 s), then at most polishSeconds shortening it. (The
  // search that forked a process per trial went on as long again and polished for 20 s, on
  // every processor: the same work takes a single process in memory about half the time.)
  double improveSeconds = -1;
  double polishSeconds = 5;
  std::ostream* log = nullptr;  // progress lines, when given
};

struct SolveResult {
  bool solved = false;
  bool forgiving = false;  // every room was searched for margin (not only the route)
  InputTrack track;        // the solution, ending with the goal run-out
  PlayOutcome outcome;     // of the solution replayed in a fresh play
  std::optional<SlackReport> slack;  // of the solution, at the course's shift
  double seconds = 0;      // wall-clock time of the search
  long trials = 0;         // trial runs made
  long frames = 0;         // frames played in all
  long cells = 0;          // states in the route search's archive
};

SolveResult SolveStage(CategoryId::ID course, int stageNo, const StageData& stage, const SolveOptions& options);

}  // namespace gw
