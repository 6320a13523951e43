#pragma once
// The stage seen as a grid of cells for the solver: which cells never hold a solid block or a
// needle, and how far every cell is from each target along the free ones.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "stage/stage_data.h"

namespace gw {

// The free cells of a stage and the distance of every cell to a target along them (a wisp's two
// spots count as neighbours: it carries the slime from one to the other).
class StageNavigation {
 public:
  explicit StageNavigation(const StageData& stage);
  // Distance in cells from (stage x, stage y) to target i, or a large number when it cannot
  // be reached or lies outside; targets are the star traps in order, then the goal, then the
  // cells added with AddTarget.
  int Distance(int target, int x, int y) const;
  // A further target: the stage cell (x, y); returns its number.
  int AddTarget(int x, int y);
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

}  // namespace gw
