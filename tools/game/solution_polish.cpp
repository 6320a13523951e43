/*
 * Shortens a solution by repeated rounds of small edits. Each round splits the best track into
 * runs of equal keys, builds its neighbours, plays them all and takes the cheapest one that still
 * clears the stage. It ends when no neighbour is cheaper or the time is up. JudgeCandidates saves
 * most of the stepping by walking the base track once and branching off where a candidate first
 * differs. The play must stand at frame 0 at the start, since frame numbers double as track
 * indexes.
 */
#include "tools/game/solution_polish.h"

#include <algorithm>
#include <chrono>

#include "objects/unit_slime.h"
#include "tools/game/solver_trial.h"

namespace gw {
namespace {

struct KeyRun {
  uint8_t keys;
  int frames;
};

// Neighbouring runs in the result always differ in their keys: two frames of right and then one of
// right with jump become two runs of 2 and 1 frames.
std::vector<KeyRun> ToRuns(const InputTrack& t) {
  std::vector<KeyRun> runs;
  for (uint8_t k : t) {
    if (!runs.empty() && runs.back().keys == k) ++runs.back().frames;
    else runs.push_back({k, 1});
  }
  return runs;
}

// A run of zero or fewer frames adds nothing. Runs given equal keys by an edit simply join when
// the track is split again.
InputTrack FromRuns(const std::vector<KeyRun>& runs) {
  InputTrack t;
  for (const KeyRun& r : runs) t.insert(t.end(), static_cast<size_t>(std::max(0, r.frames)), r.keys);
  return t;
}

// Fewer frames to the goal first, then fewer changes of keys.
long Cost(long goalFrame, const InputTrack& t) { return goalFrame * 4 + static_cast<long>(ToRuns(t).size()); }

// Plays on from the current state: the frame of the goal flag when the stage is cleared.
long JudgeOn(PlayHarness& play, const uint8_t* keys, size_t n, long limit) {
  for (size_t i = 0; i < n && play.Frame() < limit; ++i) {
    play.Step(keys[i]);
    // A death or a stray frame settles the candidate at once, which saves playing the rest of its
    // track.
    if (!play.Slime().IsLive() || play.Strayed()) return -1;
    if (play.GoalReached()) {
      // The frame is read before running out, because RunsOutAlive steps the play further.
      const long goalFrame = play.Frame();
      return play.StarsHeld() >= play.StarTraps() && RunsOutAlive(play) ? goalFrame : -1;
    }
  }
  return -1;
}

// Every change of one run, or a cut of up to twelve runs.
std::vector<InputTrack> Neighbours(const std::vector<KeyRun>& runs) {
  std::vector<InputTrack> out;
  // Each edit works on its own copy of the runs, so the edits never add up within a round.
  auto with = [&](auto change) {
    std::vector<KeyRun> r = runs;
    change(r);
    out.push_back(FromRuns(r));
  };
  for (size_t i = 0; i < runs.size(); ++i) {
    for (size_t j = i + 1; j <= std::min(runs.size(), i + 12); ++j)
      with([&](std::vector<KeyRun>& r) { r.erase(r.begin() + static_cast<long>(i), r.begin() + static_cast<long>(j)); });
    const int n = runs[i].frames;
    // A run of 20 frames is tried 10, 5, 3 and 1 frames shorter. At least one frame stays, as
    // removing the whole run is already among the cuts above.
    for (int d : {n / 2, n / 4, 3, 1})
      if (d >= 1 && d < n) with([&](std::vector<KeyRun>& r) { r[i].frames -= d; });
    // Moves the border between two runs later without changing the total length; the following run
    // keeps at least one frame.
    for (int d : {1, 3})
      if (i + 1 < runs.size() && runs[i + 1].frames > d) with([&](std::vector<KeyRun>& r) {
          r[i].frames += d;
          r[i + 1].frames -= d;
        });
    if (runs[i].keys & KEY_JUMP) with([&](std::vector<KeyRun>& r) { r[i].keys &= static_cast<uint8_t>(~KEY_JUMP); });
    if (runs[i].keys & (KEY_LEFT | KEY_RIGHT)) with([&](std::vector<KeyRun>& r) { r[i].keys &= static_cast<uint8_t>(KEY_JUMP); });
    // Taking over the keys of the run before or after removes a change of keys while the length
    // stays the same.
    if (i > 0) with([&](std::vector<KeyRun>& r) { r[i].keys = runs[i - 1].keys; });
    if (i + 1 < runs.size()) with([&](std::vector<KeyRun>& r) { r[i].keys = runs[i + 1].keys; });
  }
  return out;
}

}  // namespace

std::vector<long> JudgeCandidates(PlayHarness& play, const HarnessSnapshot& root, const InputTrack& base,
                                  const std::vector<InputTrack>& candidates, long limit, long& frames,
                                  const std::function<bool()>& timeUp) {
  std::vector<long> goals(candidates.size(), -1);
  std::vector<std::pair<size_t, size_t>> leave;  // (frame where it leaves the base, candidate)
  // Finds the first frame at which each candidate differs from the base, or the end of the shorter
  // one. The frames before it are the ones that need no second play.
  for (size_t i = 0; i < candidates.size(); ++i) {
    size_t f = 0;
    while (f < candidates[i].size() && f < base.size() && candidates[i][f] == base[f]) ++f;
    leave.push_back({f, i});
  }
  // In order of departure the base has to be walked only once, forwards. For candidates leaving at
  // 200 and 700, it is stepped 700 times in all instead of 900.
  std::sort(leave.begin(), leave.end());
  HarnessSnapshot here;
  play.Load(root);
  size_t next = 0;
  // The end of the base is included, so a candidate that only extends it is judged too; with an
  // empty base all candidates leave at frame 0.
  for (size_t f = 0; f <= base.size() && next < leave.size(); ++f) {
    if (leave[next].first == f) play.Save(here);
    for (; next < leave.size() && leave[next].first == f; ++next) {
      // Candidates not yet judged keep their -1, and the play stays wherever it was, so the caller
      // has to load a snapshot before using it again.
      if (timeUp && timeUp()) return goals;
      const InputTrack& c = candidates[leave[next].second];
      play.Load(here);
      goals[leave[next].second] = JudgeOn(play, c.data() + f, c.size() - f, limit);
      frames += play.Frame() - static_cast<long>(f);
      // Puts the play back on the base, which the step below continues from.
      play.Load(here);
    }
    if (f < base.size()) play.Step(base[f]), ++frames;
  }
  return goals;
}

InputTrack PolishForSpeed(PlayHarness& play, InputTrack best, double seconds, std::ostream* log, long& frames) {
  const auto began = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(); };
  HarnessSnapshot root;
  play.Save(root);
  // An empty base makes this a plain run from the start, with a limit so high that it never cuts
  // in. A solution that fails here is returned unchanged.
  long bestGoal = JudgeCandidates(play, root, {}, {best}, 1L << 40, frames)[0];
  if (bestGoal < 0) return best;
  best.resize(static_cast<size_t>(bestGoal));
  const long startGoal = bestGoal;
  int rounds = 0;
  // The cost is a whole number and falls in every improving round, so the loop ends even without
  // the time limit.
  for (bool improved = true; improved && elapsed() < seconds; ++rounds) {
    improved = false;
    const std::vector<InputTrack> candidates = Neighbours(ToRuns(best));
    // A candidate later than this cannot cost less.
    const long limit = bestGoal + static_cast<long>(ToRuns(best).size()) / 4 + 1;
    // For a goal at 600 with 41 runs, the cost is 2441 and the limit 600 + 10 + 1 = 611. A goal at
    // 611 already costs over 2444, so playing further could not win.
    const std::vector<long> goals =
        JudgeCandidates(play, root, best, candidates, limit, frames, [&] { return elapsed() >= seconds; });
    long pickCost = Cost(bestGoal, best);
    for (size_t i = 0; i < candidates.size(); ++i) {
      if (goals[i] < 0) continue;
      // Inputs after the goal flag are cut off before costing, so leftover runs do not count
      // against a candidate.
      InputTrack t(candidates[i].begin(), candidates[i].begin() + std::min<long>(goals[i], static_cast<long>(candidates[i].size())));
      // Only a strictly lower cost wins, so the earliest of equal candidates is kept and equal
      // tracks cannot alternate between rounds.
      if (Cost(goals[i], t) >= pickCost) continue;
      pickCost = Cost(goals[i], t);
      best = std::move(t);
      bestGoal = goals[i];
      improved = true;
    }
  }
  play.Load(root);
  if (log) *log << "  polished in " << rounds << " rounds: " << startGoal << " -> " << bestGoal << " frames to the goal\n";
  return best;
}

}  // namespace gw
