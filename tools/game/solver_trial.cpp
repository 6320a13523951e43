#include "tools/game/solver_trial.h"

#include <algorithm>

#include "objects/unit_slime.h"
#include "tools/game/event_jitter.h"
#include "tools/game/robust_runs.h"

namespace gw {
namespace {

// The keys of one run: how long, which direction, how long the jump is held from its start.
struct KeyRun {
  int frames = 0;
  uint8_t direction = KEY_NONE;
  int jumpFrames = 0;
};

KeyRun FineRun(std::mt19937& rng, uint8_t direction) {
  KeyRun r;
  r.direction = direction;
  r.frames = DrawShift(rng, 0, 3) == 0 ? DrawShift(rng, 1, 6) : DrawShift(rng, 4, 30);
  if (DrawShift(rng, 0, 99) < 45) r.jumpFrames = DrawShift(rng, 0, 3) == 0 ? r.frames : DrawShift(rng, 1, std::min(20, r.frames));
  return r;
}

// Whole steps; a jump leaves at least a step without it at the run's end.
KeyRun CoarseRun(std::mt19937& rng, uint8_t direction, const TrialShape& shape) {
  KeyRun r;
  r.direction = direction;
  const int step = DrawShift(rng, shape.minStep, shape.maxStep);
  const bool jump = DrawShift(rng, 0, 99) < 45;
  if (jump && shape.longJumps && DrawShift(rng, 0, 3) > 0) {
    const int hold = (24 + step - 1) / step;
    r.jumpFrames = DrawShift(rng, hold, hold + 2) * step;
    r.frames = r.jumpFrames + DrawShift(rng, 1, 3) * step;
    return r;
  }
  const int steps = DrawShift(rng, 1, 6);
  r.frames = steps * step;
  if (jump && steps >= 2) r.jumpFrames = DrawShift(rng, 1, steps - 1) * step;
  return r;
}

uint8_t NextDirection(std::mt19937& rng, uint8_t direction) {
  if (DrawShift(rng, 0, 99) >= 45) return direction;
  if (DrawShift(rng, 0, 9) < 2) return KEY_NONE;
  return DrawShift(rng, 1, 2) == 1 ? KEY_LEFT : KEY_RIGHT;
}

// Where a trial stands after a frame.
enum class Now { GOING, OVER, ARRIVED };

// Death, stray, the goal flag (reported here), or a room entered: the exit of a room's search
// (the run then plays on to its end) or any other (over).
Now AfterFrame(PlayHarness& play, const StageNavigation& nav, const SearchGoal& goal, size_t entries, bool arrived,
               const InputTrack& suffix, const TrialReport& report) {
  if (!play.Slime().IsLive() || play.Strayed()) return Now::OVER;
  if (play.GoalReached()) {
    const Observation o = Observe(play, nav, goal);
    if (o.reached && RunsOutAlive(play)) report(o, suffix);
    return Now::OVER;
  }
  const size_t expected = entries + (arrived ? 1 : 0);
  if (goal.toGoal || play.RoomEntries().size() == expected) return arrived ? Now::ARRIVED : Now::GOING;
  if (arrived || !Observe(play, nav, goal).reached) return Now::OVER;
  return Now::ARRIVED;
}

}  // namespace

bool RunsOutAlive(PlayHarness& play) {
  for (int i = 0; i < kGoalRunOutFrames && !play.Finished(); ++i) play.Step(KEY_NONE);
  return play.Slime().IsLive() && play.Outcome().deaths == 0 && play.Finished();
}

long RunTrial(PlayHarness& play, const StageNavigation& nav, const SearchGoal& goal, const TrialShape& shape,
              std::mt19937& rng, const TrialReport& report, RobustRuns* robust, uint8_t heldBefore) {
  InputTrack suffix, keys;
  const size_t entries = play.RoomEntries().size();
  bool arrived = false;
  const int runs = DrawShift(rng, 1, 8);
  uint8_t direction = static_cast<uint8_t>(DrawShift(rng, 0, 2));
  direction = direction == 1 ? KEY_LEFT : direction == 2 ? KEY_RIGHT : KEY_NONE;
  for (int n = 0; n < runs || arrived; ++n) {
    direction = NextDirection(rng, direction);
    const KeyRun run = shape.IsFine() ? FineRun(rng, direction) : CoarseRun(rng, direction, shape);
    // A fine jump is pressed anew: after a held jump its first frame holds none.
    const uint8_t before = suffix.empty() ? heldBefore : suffix.back();
    if (robust) robust->Before(play);
    keys.clear();
    for (int f = 0; f < run.frames; ++f) {
      uint8_t k = run.direction;
      if (f < run.jumpFrames && !(f == 0 && (before & KEY_JUMP))) k |= KEY_JUMP;
      play.Step(k);
      suffix.push_back(k);
      keys.push_back(k);
      const Now now = AfterFrame(play, nav, goal, entries, arrived, suffix, report);
      if (now == Now::OVER) return static_cast<long>(suffix.size());
      arrived = now == Now::ARRIVED;
    }
    // A run that a player could not repeat leads nowhere the search should go on from.
    if (robust && !robust->Holds(play, before, keys, static_cast<uint32_t>(rng()))) return static_cast<long>(suffix.size());
    Observation o = Observe(play, nav, goal);
    // A room's exit counts once the run that got there has been played out in it.
    o.reached = arrived && o.reached;
    report(o, suffix);
    if (arrived) break;
  }
  return static_cast<long>(suffix.size());
}

}  // namespace gw
