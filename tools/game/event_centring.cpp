#include "tools/game/event_centring.h"

#include <algorithm>

#include "tools/game/key_events.h"

namespace gw {
namespace {

// The events after events[index] (those of its frame after it in order, and all later ones)
// moved by d in `moved`.
void ShiftTail(std::vector<KeyEvent>& moved, const std::vector<KeyEvent>& events, size_t index, long d) {
  const long f = events[index].frame;
  for (size_t j = 0; j < events.size(); ++j)
    if (events[j].frame > f || (events[j].frame == f && j > index)) moved[j].frame += d;
}

struct Probe {
  PlayHarness& play;
  const InputTrack& whole;    // prefix + stretch as it stands
  const StretchTarget& target;
  HarnessSnapshot& at;        // the play a little before the event
  long& frames;

  // Whether the event at frame `to` (alone, or with all the events after it moved as much)
  // still comes to the target.
  bool Holds(const std::vector<KeyEvent>& events, size_t index, long to, bool tail) {
    std::vector<KeyEvent> moved = events;
    const long d = to - events[index].frame;
    moved[index].frame = to;
    if (tail) ShiftTail(moved, events, index, d);
    const InputTrack track = TrackFromEvents(moved, whole.size() + static_cast<size_t>(std::max(0L, d)));
    StretchTarget t = target;
    t.limit = static_cast<long>(whole.size()) + SpareFrames(0);
    const bool ok = ClearsStretch(play, at, whole, track, t);
    frames += play.Frame() - at.Frame();
    return ok;
  }
};

// The frames an event of the same key leaves it: after the one before, before the one after.
std::pair<long, long> Room(const std::vector<KeyEvent>& events, size_t index, long from) {
  long lo = from, hi = 1L << 40;
  for (size_t i = index; i-- > 0;)
    if (events[i].key == events[index].key) {
      lo = std::max(lo, events[i].frame + 1);
      break;
    }
  for (size_t i = index + 1; i < events.size(); ++i)
    if (events[i].key == events[index].key) {
      hi = events[i].frame - 1;
      break;
    }
  return {lo, hi};  // (the caller keeps it inside the track)
}

// Widens the window from the event's frame outwards while the stretch still holds. Moved with
// the events after it, an event is bound only by the one of its key before it.
long CentreOf(Probe& probe, const std::vector<KeyEvent>& events, size_t index, long from, int reach, bool tail) {
  const long f = events[index].frame;
  const auto [lo, roomHi] = Room(events, index, from);
  const long hi = tail ? f + reach : std::min(roomHi, static_cast<long>(probe.whole.size()) - 1);
  long early = f, late = f;
  while (late < std::min(hi, f + reach) && probe.Holds(events, index, late + 1, tail)) ++late;
  while (early > std::max(lo, f - reach) && probe.Holds(events, index, early - 1, tail)) --early;
  return early + (late - early) / 2;
}

}  // namespace

InputTrack CentreEvents(PlayHarness& play, const HarnessSnapshot& entry, const InputTrack& prefix, InputTrack stretch,
                        const StretchTarget& target, const CentringSettings& settings, long& frames) {
  const long from = static_cast<long>(prefix.size());
  InputTrack whole = prefix;
  whole.insert(whole.end(), stretch.begin(), stretch.end());
  HarnessSnapshot at;
  for (int pass = 0; pass < settings.passes; ++pass) {
    std::vector<KeyEvent> events = KeyEventsOf(whole);
    bool moved = false;
    for (size_t i = 0; i < events.size(); ++i) {
      if (events[i].frame < from) continue;
      // The play a little before the event, along the stretch as it stands.
      play.Load(entry);
      const long probeFrom = std::max(from, events[i].frame - settings.reach - 1);
      for (long f = from; f < probeFrom; ++f, ++frames) play.Step(whole[static_cast<size_t>(f)]);
      play.Save(at);
      // First the wait before the event (it and all after it move), then the event alone.
      for (bool tail : {true, false}) {
        Probe probe{play, whole, target, at, frames};
        const long centre = CentreOf(probe, events, i, probeFrom, settings.reach, tail);
        const long d = centre - events[i].frame;
        if (d == 0) continue;
        if (tail) ShiftTail(events, std::vector<KeyEvent>(events), i, d);
        events[i].frame += d;
        if (tail && d > 0) whole.insert(whole.end(), static_cast<size_t>(d), whole.back());
        whole = TrackFromEvents(events, whole.size());
        moved = true;
      }
    }
    if (!moved) break;
  }
  return InputTrack(whole.begin() + from, whole.end());
}

}  // namespace gw
