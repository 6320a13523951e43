#pragma once
// A player's timing, imitated: every key event of a stretch of a track moved by its own random
// shift of up to k frames either way.
#include <cstdint>
#include <random>
#include <vector>

#include "tools/game/key_events.h"

namespace gw {

// A draw in [lo, hi] from the generator's raw output (the standard distributions differ between
// libraries; this does not).
int DrawShift(std::mt19937& rng, int lo, int hi);

// Moves each event whose frame lies in [from, to) by its own shift in [-k, k]. Each key keeps the
// order of its events, a frame apart at least (a press is held a frame, a release lasts a frame
// before the next press), so an event may be pushed past its shift by its neighbours; events
// outside the stretch stay, and none is moved before `from`. `events` are KeyEventsOf order.
void JitterEvents(std::vector<KeyEvent>& events, long from, long to, int k, std::mt19937& rng);

}  // namespace gw
