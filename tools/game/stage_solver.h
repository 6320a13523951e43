#pragma once
// A search for a stage's solution through the real game code: inputs that reach the goal with
// every star trap of the stage held.
//
// The search keeps an archive of the states it has reached, one per cell of a coarse state
// key (room, slime position to a unit, the face it rests on, airborne or not, the stars held,
// the phase of the moving things near it), each with the shortest input that reached it. It
// picks a state (mostly among those closest to the next target: the nearest star not yet
// taken, then the goal, measured along the free cells of the stage), brings the play back to
// it and tries short random runs of held keys from there, adding every new cell it meets.
//
// States are brought back by playing their input from the start. Where the system can fork a
// process, each job replays once in a copy of the process and forks again for every trial, so
// that the copies share the replayed state; several jobs run side by side.
#include <cstdint>
#include <map>
#include <ostream>
#include <vector>

#include "core/category_id.h"
#include "tools/game/play_harness.h"
#include "world/stage_data.h"

namespace gw {

struct SolveOptions {
  double seconds = 60;     // the whole search, polishing included, keeps to about this long
  int jobs = 0;            // processes side by side; 0 = one per processor, at most 16
  uint32_t seed = 1;       // the same seed and jobs search the same way
  int trialsPerJob = 12;   // trials from one replayed state
  // After the first solution the search goes on for a shorter one this long (negative: as
  // long again as the first took, 3 to 30 s), then at most polishSeconds shortening it.
  double improveSeconds = -1;
  double polishSeconds = 20;
  std::ostream* log = nullptr;  // progress lines, when given
};

struct SolveResult {
  bool solved = false;
  InputTrack track;        // the solution, ending with the goal run-out
  PlayOutcome outcome;     // of the solution replayed in a fresh play
  double seconds = 0;      // wall-clock time of the search
  long trials = 0;         // trial runs made
  long frames = 0;         // frames played in all (replays and trials)
  long cells = 0;          // archive size at the end
};

// The free cells of a stage and the distance of every cell to a target along them (a wisp's two
// spots count as neighbours: it carries the slime from one to the other).
class StageNavigation {
 public:
  explicit StageNavigation(const StageData& stage);
  // Distance in cells from (stage x, stage y) to target i, or a large number when it cannot
  // be reached or lies outside; targets are the star traps in order, then the goal.
  int Distance(int target, int x, int y) const;
  int StarCount() const { return static_cast<int>(mStarAreas.size()); }
  int GoalTarget() const { return StarCount(); }
  bool HasGoal() const { return mHasGoal; }
  // Area (x, y) of star trap i.
  std::pair<int, int> StarArea(int i) const { return mStarAreas[i]; }
  int Width() const { return mW; }
  int Height() const { return mH; }
  bool Free(int x, int y) const;

  static constexpr int FAR = 1 << 20;

 private:
  void Fill(int target, int tx, int ty);
  bool Inside(int x, int y) const;
  int Index(int x, int y) const { return y * mW + x; }
  int mW = 0, mH = 0;
  std::multimap<int, int> mLinks;  // cells joined by a wisp's leap
  std::vector<uint8_t> mBlocked;
  std::vector<std::vector<int>> mDist;
  std::vector<std::pair<int, int>> mStarAreas;
  bool mHasGoal = false;
};

SolveResult SolveStage(CategoryId::ID course, int stageNo, const StageData& stage, const SolveOptions& options);

}  // namespace gw
