#pragma once
// The solver's search through the real game code, in memory: an archive of the states reached
// (solver_archive.h), each with the shortest input found to it. It picks a state (mostly among
// those nearest the next target: the nearest star still needed, then the way out, measured along
// the free cells of the stage), brings the play back to it from a snapshot and tries a dozen
// random trials from there (solver_trial.h), adding every new state it meets.
#include <functional>
#include <ostream>

#include "tools/game/solver_trial.h"

namespace gw {

struct SearchSettings {
  TrialShape shape = TrialShape::Coarse();
  double seconds = 60;       // the search stops after this long
  // After the first find the search goes on for a shorter one this long (negative: half as long
  // as the first took, 2 to 15 s; 0: stop at once).
  double moreAfterFound = -1;
  int trialsPerPick = 12;
  uint32_t seed = 1;
  size_t snapshots = 256;    // states kept to go back to (about 250 KB each)
  // When above 0: each run of keys must hold with its events moved by up to robustShift frames
  // in this many tries (robust_runs.h), or the trial ends there.
  int robustRuns = 0;
  int robustShift = 0;
  std::ostream* log = nullptr;
};

struct SearchOutcome {
  bool found = false;
  InputTrack best;   // the shortest input found that reaches the goal (to the goal flag or the room entry)
  long trials = 0;
  long frames = 0;   // frames played, trials and replays
  long replayed = 0; // of which replays to reach a state no snapshot held
  long cells = 0;
  double seconds = 0;
};

// Called with every input that reaches the goal; true stops the search.
using FoundCheck = std::function<bool(const InputTrack&)>;

// Searches from the play as it stands, the end of `prefix` (every input found begins with it).
SearchOutcome RunSearch(PlayHarness& play, const InputTrack& prefix, const StageNavigation& nav, const SearchGoal& goal,
                        const SearchSettings& settings, const FoundCheck& onFound = {});

}  // namespace gw
