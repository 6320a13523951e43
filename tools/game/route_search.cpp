/*
 * Searches for a key track that reaches a goal by growing an archive of states. Each round picks a
 * cell, brings the play back to it through the snapshot cache, and runs random trials from there.
 * States met on the way are offered to the archive with the track that leads to them, and tracks
 * that reach the goal go to Found, which keeps the shortest. SearchRun holds the state shared by
 * these steps, and the one PlayHarness is moved about by all of them.
 */
#include "tools/game/route_search.h"

#include <algorithm>
#include <chrono>

#include "tools/game/robust_runs.h"
#include "tools/game/solver_archive.h"
#include "tools/game/stage_inputs.h"

namespace gw {
namespace {

using Clock = std::chrono::steady_clock;

// Made by aggregate initialisation in RunSearch, so the order of the fields is part of its use.
// robust reads settings and must stay declared after it; began starts the clock when the object is
// made.
struct SearchRun {
  PlayHarness& play;
  const StageNavigation& nav;
  const SearchGoal& goal;
  const SearchSettings& settings;
  const FoundCheck& onFound;
  Archive archive;
  SnapshotCache cache;
  SearchOutcome out;
  RobustRuns robust{settings.robustRuns, settings.robustShift};
  Clock::time_point began = Clock::now();
  double stopAt = 0;
  bool stop = false;

  double Elapsed() const { return std::chrono::duration<double>(Clock::now() - began).count(); }
  void Found(const InputTrack& track);
  void TryFrom(size_t cellIndex, std::mt19937& rng, HarnessSnapshot& job);
  void Log(double& nextLog) const;
};

void SearchRun::Found(const InputTrack& track) {
  const bool first = !out.found;
  if (first || track.size() < out.best.size()) out.best = track;
  out.found = true;
  if (first) {
    const double now = Elapsed();
    // A negative moreAfterFound means half the time spent so far, held between 2 and 15 s: found
    // after 10 s, the search goes on to 15 s; found after 1 s, to 3 s. settings.seconds still caps
    // it.
    const double more = settings.moreAfterFound >= 0 ? settings.moreAfterFound : std::clamp(now / 2, 2.0, 15.0);
    stopAt = std::min(settings.seconds, now + more);
    if (settings.log) *settings.log << "  first found after " << Seconds(static_cast<float>(now)) << " s: " << track.size() << " frames\n";
  }
  // Called for every track found, not just a new shortest one; true from the callback ends the
  // search.
  if (onFound && onFound(track)) stop = true;
}

// Back to the cell, then a dozen trials from it; everything met goes into the archive.
void SearchRun::TryFrom(size_t cellIndex, std::mt19937& rng, HarnessSnapshot& job) {
  // A copy, because the trials offer new states to the archive while this track is still in use.
  const InputTrack base = archive.cells[cellIndex].track;
  const long replayed = cache.Reach(base);
  out.frames += replayed;
  out.replayed += replayed;
  play.Save(job);
  for (int t = 0; t < settings.trialsPerPick && !stop; ++t) {
    // The first trial starts where Reach left the play; later ones must first undo the trial
    // before them.
    if (t > 0) play.Load(job);
    // One draw seeds each trial, so the amount of randomness a trial uses does not shift the seeds
    // of those after it.
    std::mt19937 trialRng(static_cast<uint32_t>(rng()));
    const TrialReport report = [&](const Observation& o, const InputTrack& suffix) {
      if (!o.reached) {
        archive.Offer(o, base, suffix);
        return;
      }
      InputTrack track = base;
      track.insert(track.end(), suffix.begin(), suffix.end());
      Found(track);
    };
    // The last key of the base track is what was held just before the trial; an empty track counts
    // as no keys.
    out.frames += RunTrial(play, nav, goal, settings.shape, trialRng, report, settings.robustRuns > 0 ? &robust : nullptr,
                           base.empty() ? static_cast<uint8_t>(KEY_NONE) : base.back());
    ++out.trials;
  }
}

void SearchRun::Log(double& nextLog) const {
  if (!settings.log || Elapsed() < nextLog) return;
  nextLog += 5;
  const Cell& best = archive.Best();
  *settings.log << "  " << static_cast<int>(Elapsed()) << " s: " << archive.cells.size() << " states, " << out.trials
                << " trials; nearest the next target: " << best.stars << " stars at (" << best.x << ", " << best.y << ")\n";
}

}  // namespace

SearchOutcome RunSearch(PlayHarness& play, const InputTrack& prefix, const StageNavigation& nav, const SearchGoal& goal,
                        const SearchSettings& settings, const FoundCheck& onFound) {
  SearchRun run{play, nav, goal, settings, onFound, {}, SnapshotCache(play, settings.snapshots), {}};
  run.stopAt = settings.seconds;
  run.cache.SetRoot(prefix);
  // The play must already stand at the end of prefix, since its present state is filed under that
  // track. This first cell also gives Pick something to choose from.
  run.archive.Offer(Observe(play, nav, goal), prefix, {});
  std::mt19937 rng(settings.seed);
  HarnessSnapshot job;
  double nextLog = 5;
  // Time is checked between picks, so the trials of a pick under way are finished first, while
  // stop also ends them early.
  while (!run.stop && run.Elapsed() < run.stopAt) {
    const size_t pick = run.archive.Pick(rng);
    ++run.archive.cells[pick].chosen;
    run.TryFrom(pick, rng, job);
    run.Log(nextLog);
  }
  run.out.cells = static_cast<long>(run.archive.cells.size());
  // The robustness replays keep their own frame count, which is added once at the end.
  run.out.frames += run.robust.Frames();
  run.out.seconds = run.Elapsed();
  return run.out;
}

}  // namespace gw
