#pragma once
// A track of held keys seen as events: each press and each release of left, right and jump, at
// the frame where it first shows. The timing a player needs follows from them: how short a key
// is held, and how soon a key is pressed again after it was let go.
#include <cstdint>
#include <limits>
#include <vector>

#include "tools/game/play_harness.h"

namespace gw {

struct KeyEvent {
  long frame = 0;     // the first frame with the key's new state
  uint8_t key = 0;    // KEY_LEFT, KEY_RIGHT or KEY_JUMP
  bool press = false;
  bool operator==(const KeyEvent&) const = default;
};

// The events of a track in frame order (within a frame: left, right, jump). Before its first
// frame no key is held.
std::vector<KeyEvent> KeyEventsOf(const InputTrack& track);
// The track of `length` frames that the events make (events at or past `length` are dropped;
// events need not be sorted, but each key's must alternate press and release in frame order).
InputTrack TrackFromEvents(std::vector<KeyEvent> events, size_t length);

// The shortest hold and the shortest gap before a key is pressed again, over the events
// before frame `until` (a key still held at `until` makes no hold).
struct KeyTiming {
  static constexpr int NONE = std::numeric_limits<int>::max();
  int shortestHold = NONE;
  long holdFrame = -1;  // where that hold begins
  uint8_t holdKey = 0;
  int shortestGap = NONE;
  long gapFrame = -1;   // the press that ends that gap
  uint8_t gapKey = 0;
};
KeyTiming MeasureKeyTiming(const InputTrack& track, long until);

const char* KeyName(uint8_t key);

}  // namespace gw
