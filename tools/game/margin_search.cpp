#include "tools/game/margin_search.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/object.h"
#include "objects/unit_slime.h"
#include "tools/game/event_centring.h"
#include "tools/game/key_events.h"
#include "tools/game/slack_measure.h"
#include "tools/game/stage_inputs.h"
#include "world/room_controll_data.h"
#include "world/room_manager.h"
#include "world/world_manager.h"

namespace gw {
namespace {

using Clock = std::chrono::steady_clock;

// A room as the route enters it: the entry, the star traps held then, where the slime stood.
struct RouteRoom {
  RoomEntry entry;
  uint32_t stars = 0;
  int cellX = 0, cellY = 0;  // stage cell
};

RouteRoom Arrival(PlayHarness& play, const StageNavigation& nav) {
  RouteRoom r;
  r.entry = play.RoomEntries().back();
  r.stars = StarsTaken(play, nav);
  const engine::Vec2 room = play.World().GetRoomControllData().GetCurrentRoom()->GetObject().GetWorldPosition();
  const engine::Vec2 p = play.Slime().GetObject().GetWorldPosition();
  r.cellX = r.entry.areaX * 14 + static_cast<int>(std::floor(p.x - room.x + 0.5f));
  r.cellY = r.entry.areaY * 15 + static_cast<int>(std::floor(p.y - room.y + 0.5f));
  return r;
}

// The rooms of the route in the order it enters them, the start room first; the play is left at
// the route's goal flag.
std::vector<RouteRoom> TraceRoute(PlayHarness& play, const StageNavigation& nav, const InputTrack& route) {
  std::vector<RouteRoom> rooms{Arrival(play, nav)};
  for (size_t f = 0; f < route.size() && !play.GoalReached(); ++f) {
    play.Step(route[f]);
    if (!play.GoalReached() && play.RoomEntries().size() > rooms.size()) rooms.push_back(Arrival(play, nav));
  }
  return rooms;
}

// A stretch of keys for one room, with how it fares when its events are moved.
struct Candidate {
  InputTrack stretch;
  RunShare screen, confirm;
  double Value() const { return confirm.runs > 0 ? confirm.Share() : screen.Share() - 0.01; }
  bool Better(const Candidate& o) const {
    return Value() > o.Value() || (Value() == o.Value() && stretch.size() < o.stretch.size());
  }
};

// The candidates a room's search keeps to work on.
constexpr size_t kKept = 4;

struct RoomSearch {
  RoomSearch(PlayHarness& p, const MarginSettings& s, const InputTrack& before, StretchTarget t, uint32_t seedSalt)
      : play(p), settings(s), prefix(before), target(t), salt(seedSalt) {}
  PlayHarness& play;
  const MarginSettings& settings;
  const InputTrack& prefix;   // the solution so far: the play at `entry` is its end
  HarnessSnapshot entry;
  // Candidates are judged from where the slime entered the room (the last keys of the room
  // before may have been held into it): that play, and its frame.
  const HarnessSnapshot* judgeStart = nullptr;
  long judgeFrom = 0;
  StretchTarget target;
  uint32_t salt = 0;
  std::vector<Candidate> kept;  // best first
  long frames = 0;

  RunShare Judge(const InputTrack& stretch, int runs);
  Candidate Screened(const InputTrack& stretch);
  bool Done() const { return !kept.empty() && kept[0].confirm.runs > 0 && kept[0].confirm.Share() >= settings.accept; }
  bool Consider(const InputTrack& stretch);
  void Keep(Candidate c);
  void CentreKept();
};

RunShare RoomSearch::Judge(const InputTrack& stretch, int runs) {
  InputTrack track = prefix;
  track.insert(track.end(), stretch.begin(), stretch.end());
  SlackOptions o;
  o.shift = settings.gates.shift;
  o.runs = runs;
  o.seed = settings.seed;
  StretchTarget t = target;
  t.limit = static_cast<long>(track.size()) + SpareFrames(o.shift);
  return MeasureStretch(play, *judgeStart, track, judgeFrom, static_cast<long>(track.size()), t, o, salt);
}

// Judged first by a few runs, then, when promising, by many.
Candidate RoomSearch::Screened(const InputTrack& stretch) {
  Candidate c;
  c.stretch = stretch;
  c.screen = Judge(stretch, settings.screenRuns);
  if (c.screen.Share() >= settings.accept) c.confirm = Judge(stretch, settings.confirmRuns);
  return c;
}

void RoomSearch::Keep(Candidate c) {
  for (const Candidate& k : kept)
    if (k.stretch == c.stretch) return;
  kept.push_back(std::move(c));
  std::stable_sort(kept.begin(), kept.end(), [](const Candidate& a, const Candidate& b) { return a.Better(b); });
  if (kept.size() > kKept) kept.pop_back();
}

// A stretch that reaches the room's exit, unless its keys are too quick for the gates; true once
// one is good enough to stop.
bool RoomSearch::Consider(const InputTrack& stretch) {
  InputTrack whole = prefix;
  whole.insert(whole.end(), stretch.begin(), stretch.end());
  const KeyTiming timing = MeasureKeyTiming(whole, static_cast<long>(whole.size()));
  if (timing.shortestHold < settings.gates.shortestHold || timing.shortestGap < settings.gates.shortestGap) return false;
  Keep(Screened(stretch));
  return Done();
}

// Each kept candidate with its events moved to the middle of their windows, judged again.
void RoomSearch::CentreKept() {
  const std::vector<Candidate> before = kept;
  for (const Candidate& c : before) {
    if (Done()) return;
    CentringSettings s;
    const InputTrack centred = CentreEvents(play, entry, prefix, c.stretch, target, s, frames);
    if (centred != c.stretch) Consider(centred);
  }
}

SearchGoal RoomGoal(StageNavigation& nav, const std::vector<RouteRoom>& rooms, size_t i) {
  if (i + 1 >= rooms.size()) return SearchGoal::Stage(nav);
  SearchGoal g;
  g.toGoal = false;
  g.exit = rooms[i + 1].entry;
  g.exitTarget = nav.AddTarget(rooms[i + 1].cellX, rooms[i + 1].cellY);
  g.needStars = rooms[i + 1].stars;
  return g;
}

StretchTarget RoomTarget(const std::vector<RouteRoom>& rooms, size_t i) {
  StretchTarget t;
  t.toGoal = i + 1 >= rooms.size();
  if (!t.toGoal) t.next = rooms[i + 1].entry, t.stars = __builtin_popcount(rooms[i + 1].stars);
  return t;
}

// A search of the room from its entry for stretches to its exit, judged as they come.
void SearchRoom(RoomSearch& room, StageNavigation& nav, const std::vector<RouteRoom>& rooms, size_t i, double seconds,
                bool robust, MarginOutcome& out) {
  const MarginSettings& settings = room.settings;
  SearchSettings search;
  search.shape = TrialShape::Player();
  search.seconds = seconds;
  search.moreAfterFound = seconds;
  search.seed = settings.seed + static_cast<uint32_t>(i) * 7919u + (robust ? 0u : 1u);
  search.robustRuns = robust ? settings.robustRuns : 0;
  search.robustShift = settings.gates.shift;
  room.play.Load(room.entry);
  const size_t from = room.prefix.size();
  const SearchOutcome s = RunSearch(room.play, room.prefix, nav, RoomGoal(nav, rooms, i), search, [&](const InputTrack& t) {
    return room.Consider(InputTrack(t.begin() + static_cast<long>(from), t.end()));
  });
  out.trials += s.trials;
  out.frames += s.frames;
  out.cells += s.cells;
}

// The room's best stretch: the route's own while the solution so far is the route's, then a
// search with runs that hold when moved, without that when it finds nothing; the best few
// centred. False when no stretch reaches the exit.
bool SolveRoom(RoomSearch& room, StageNavigation& nav, const std::vector<RouteRoom>& rooms, size_t i,
               const InputTrack& route, double seconds, MarginOutcome& out) {
  const InputTrack& prefix = room.prefix;
  const long routeEnd = i + 1 < rooms.size() ? rooms[i + 1].entry.frame : static_cast<long>(route.size());
  if (std::equal(prefix.begin(), prefix.end(), route.begin()) && routeEnd > static_cast<long>(prefix.size()))
    room.Consider(InputTrack(route.begin() + static_cast<long>(prefix.size()), route.begin() + routeEnd));
  const auto began = Clock::now();
  if (!room.Done()) SearchRoom(room, nav, rooms, i, seconds * 0.7, true, out);
  const double left = seconds * 0.7 - std::chrono::duration<double>(Clock::now() - began).count();
  if (room.kept.empty()) SearchRoom(room, nav, rooms, i, std::max(1.0, left), false, out);
  room.CentreKept();
  out.frames += room.frames;
  return !room.kept.empty();
}

}  // namespace

MarginOutcome MakeRouteForgiving(PlayHarness& play, const StageNavigation& baseNav, const InputTrack& route,
                                 const MarginSettings& settings) {
  MarginOutcome out;
  StageNavigation nav = baseNav;
  HarnessSnapshot start;
  play.Save(start);
  const std::vector<RouteRoom> rooms = TraceRoute(play, nav, route);
  play.Load(start);
  const auto began = Clock::now();
  InputTrack prefix;
  HarnessSnapshot arrival;  // where the slime entered the room being searched
  play.Save(arrival);
  long arrivalFrame = 0;
  for (size_t i = 0; i < rooms.size(); ++i) {
    const double spent = std::chrono::duration<double>(Clock::now() - began).count();
    const double seconds = std::clamp((settings.seconds - spent) / static_cast<double>(rooms.size() - i), 1.0, settings.roomSeconds);
    RoomSearch room(play, settings, prefix, RoomTarget(rooms, i), static_cast<uint32_t>(i + 1));
    play.Save(room.entry);
    room.judgeStart = &arrival;
    room.judgeFrom = arrivalFrame;
    if (!SolveRoom(room, nav, rooms, i, route, seconds, out)) return out;
    const Candidate& best = room.kept[0];
    if (settings.log)
      *settings.log << "  room " << rooms[i].entry.areaX << " " << rooms[i].entry.areaY << ": " << best.stretch.size()
                    << " frames, " << Percent(best.confirm.runs ? best.confirm.Share() : best.screen.Share()) << " of runs at ±"
                    << settings.gates.shift << (best.confirm.runs ? "" : " (screened)") << "\n";
    play.Load(room.entry);
    const size_t entries = play.RoomEntries().size();
    for (uint8_t k : best.stretch) {
      play.Step(k);
      if (play.RoomEntries().size() == entries + 1 && play.Frame() == play.RoomEntries().back().frame) {
        play.Save(arrival);
        arrivalFrame = play.Frame();
      }
    }
    prefix.insert(prefix.end(), best.stretch.begin(), best.stretch.end());
  }
  out.done = play.GoalReached();
  out.solution = prefix;
  return out;
}

}  // namespace gw
