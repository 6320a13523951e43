#include "tools/game/stage_solver.h"

#include <algorithm>
#include <chrono>

#include "tools/game/margin_search.h"
#include "tools/game/route_search.h"
#include "tools/game/slack_gates.h"
#include "tools/game/solution_polish.h"

namespace gw {
namespace {

using Clock = std::chrono::steady_clock;

// The goal run-out after the last input: the play ends before this is over. The keys of the
// goal's frame stay held meanwhile, as a player holds them until the flag is touched (control
// ends there; a late touch then still comes with the keys held).
constexpr size_t kRunOutFrames = 84;

double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// A route to the goal: fine and on for a shorter one when the fastest is wanted, coarse and
// done at the first find otherwise (the rooms are searched for margin afterwards).
SearchOutcome FindRoute(PlayHarness& play, const StageNavigation& nav, const SolveOptions& options) {
  SearchSettings s;
  s.shape = options.fastest ? TrialShape::Fine() : TrialShape::Coarse();
  s.seconds = options.fastest ? options.seconds : options.seconds / 2;
  s.moreAfterFound = options.fastest ? options.improveSeconds : 0;
  s.seed = options.seed;
  s.log = options.log;
  return RunSearch(play, {}, nav, SearchGoal::Stage(nav), s);
}

// The solution to the goal flag, from the play at the stage's start; empty when none.
InputTrack Search(PlayHarness& play, const StageNavigation& nav, CategoryId::ID course, const SolveOptions& options,
                  SolveResult& result) {
  const auto began = Clock::now();
  HarnessSnapshot start;
  play.Save(start);
  const SearchOutcome route = FindRoute(play, nav, options);
  result.trials += route.trials;
  result.frames += route.frames;
  result.cells = route.cells;
  if (options.log)
    *options.log << "  route: " << (route.found ? "found" : "nothing found") << " in " << static_cast<int>(route.seconds)
                 << " s, " << route.trials << " trials, " << route.cells << " states, " << route.frames << " frames ("
                 << route.replayed << " replayed)\n";
  if (!route.found) return {};
  play.Load(start);
  const double left = std::max(1.0, options.seconds - Since(began));
  if (options.fastest) return PolishForSpeed(play, route.best, std::min(options.polishSeconds, left), options.log, result.frames);
  MarginSettings m;
  m.gates = GatesOf(course);
  m.seconds = left;
  m.seed = options.seed;
  m.log = options.log;
  const MarginOutcome margin = MakeRouteForgiving(play, nav, route.best, m);
  result.trials += margin.trials;
  result.frames += margin.frames;
  result.forgiving = margin.done;
  return margin.done ? margin.solution : route.best;
}

}  // namespace

SolveResult SolveStage(CategoryId::ID course, int stageNo, const StageData& stage, const SolveOptions& options) {
  SolveResult result;
  const auto began = Clock::now();
  const StageNavigation nav(stage);
  InputTrack solution;
  {
    PlayHarness play;
    play.Start(course, stageNo, stage);
    solution = Search(play, nav, course, options, result);
  }
  result.seconds = Since(began);
  if (solution.empty()) return result;
  solution.insert(solution.end(), kRunOutFrames, static_cast<uint8_t>(solution.back() & ~KEY_JUMP));
  solution.push_back(KEY_NONE);
  PlayHarness proof;
  proof.Start(course, stageNo, stage);
  result.outcome = proof.Run(solution);
  result.solved = result.outcome.Cleared() && result.outcome.finished;
  result.track = std::move(solution);
  if (result.solved && course != CategoryId::ZERO) {
    SlackOptions o;
    o.shift = GatesOf(course).shift;
    result.slack = MeasureSlack(proof, course, stageNo, stage, result.track, o);
  }
  result.seconds = Since(began);
  return result;
}

}  // namespace gw
