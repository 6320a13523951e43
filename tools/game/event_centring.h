#pragma once
// Moving each key event of a stretch to the middle of its window: the frames it could be moved
// to, alone, and the stretch still come to its target. An event pressed a frame after a landing
// that would fail a frame earlier moves later; one that must come before a moving block leaves
// moves earlier. The stretch still comes to its target afterwards.
#include "tools/game/slack_measure.h"

namespace gw {

struct CentringSettings {
  int reach = 12;   // an event is tried up to this many frames either way
  int passes = 2;   // over all events
};

// `entry` is the play at the stretch's start, the end of `prefix`. Returns the stretch with its
// events moved; `frames` counts the frames played.
InputTrack CentreEvents(PlayHarness& play, const HarnessSnapshot& entry, const InputTrack& prefix, InputTrack stretch,
                        const StretchTarget& target, const CentringSettings& settings, long& frames);

}  // namespace gw
