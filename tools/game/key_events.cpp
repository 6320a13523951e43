/*
 * Converts between a byte of held keys per frame and a list of key changes, and measures timing on
 * those changes. KeyEventsOf compares each frame with the one before, TrackFromEvents replays
 * changes into frames, and MeasureKeyTiming walks the events once, remembering each key's last
 * press and release.
 */
#include "tools/game/key_events.h"

#include <algorithm>

namespace gw {
namespace {
// This order is the order of events that share a frame.
constexpr uint8_t kKeys[] = {KEY_LEFT, KEY_RIGHT, KEY_JUMP};
}

std::vector<KeyEvent> KeyEventsOf(const InputTrack& track) {
  std::vector<KeyEvent> events;
  uint8_t held = KEY_NONE;
  for (size_t f = 0; f < track.size(); ++f) {
    for (uint8_t key : kKeys)
      if ((held & key) != (track[f] & key)) events.push_back({static_cast<long>(f), key, (track[f] & key) != 0});
    held = track[f];
  }
  return events;
}

InputTrack TrackFromEvents(std::vector<KeyEvent> events, size_t length) {
  // Stable, so events of one frame are applied in the order given.
  std::stable_sort(events.begin(), events.end(), [](const KeyEvent& a, const KeyEvent& b) { return a.frame < b.frame; });
  InputTrack track(length, KEY_NONE);
  uint8_t held = KEY_NONE;
  size_t next = 0;
  for (size_t f = 0; f < length; ++f) {
    for (; next < events.size() && events[next].frame <= static_cast<long>(f); ++next) {
      const KeyEvent& e = events[next];
      held = e.press ? static_cast<uint8_t>(held | e.key) : static_cast<uint8_t>(held & ~e.key);
    }
    track[f] = held;
  }
  return track;
}

KeyTiming MeasureKeyTiming(const InputTrack& track, long until) {
  KeyTiming t;
  // Indexed by the key's bit value itself, so every key must stay below 8; -1 means not seen yet.
  long pressedAt[8], releasedAt[8];
  std::fill(std::begin(pressedAt), std::end(pressedAt), -1);
  std::fill(std::begin(releasedAt), std::end(releasedAt), -1);
  for (const KeyEvent& e : KeyEventsOf(track)) {
    if (e.frame >= until) break;
    if (e.press) {
      const long gap = releasedAt[e.key] >= 0 ? e.frame - releasedAt[e.key] : -1;
      if (gap >= 0 && gap < t.shortestGap) {
        t.shortestGap = static_cast<int>(gap);
        t.gapFrame = e.frame;
        t.gapKey = e.key;
      }
      pressedAt[e.key] = e.frame;
    } else {
      // Pressed at 5 and released at 8 is a hold of 3 frames: 5, 6 and 7.
      const long hold = e.frame - pressedAt[e.key];
      if (pressedAt[e.key] >= 0 && hold < t.shortestHold) {
        t.shortestHold = static_cast<int>(hold);
        t.holdFrame = pressedAt[e.key];
        t.holdKey = e.key;
      }
      releasedAt[e.key] = e.frame;
    }
  }
  return t;
}

const char* KeyName(uint8_t key) {
  switch (key) {
    case KEY_LEFT: return "left";
    case KEY_RIGHT: return "right";
    case KEY_JUMP: return "jump";
    default: return "none";
  }
}

}  // namespace gw
