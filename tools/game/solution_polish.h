#pragma once
// Shortening a found solution by local search: cutting out stretches of runs of keys,
// shortening, lengthening and shifting runs, dropping jumps and directions, as long as the goal
// with every star trap stays; every candidate is played through the real game, from a snapshot
// where it leaves the solution it is made from.
#include <functional>
#include <ostream>

#include "tools/game/play_harness.h"

namespace gw {

// `play` is at the stage's start (a snapshot of it is taken); returns the shortest solution
// found within `seconds`, ending at the goal flag.
InputTrack PolishForSpeed(PlayHarness& play, InputTrack solution, double seconds, std::ostream* log, long& frames);

// How the candidates of one solution fare, each played from the start of `root` (the play at
// the stage's start): the frame it touches the goal flag, or -1 when it does not clear the stage
// within `limit` frames (or was not judged before `timeUp` said so). Candidates share the frames
// they have in common with `base`.
std::vector<long> JudgeCandidates(PlayHarness& play, const HarnessSnapshot& root, const InputTrack& base,
                                  const std::vector<InputTrack>& candidates, long limit, long& frames,
                                  const std::function<bool()>& timeUp = {});

}  // namespace gw
