/*
 * Lays the rooms of a stage out as one grid, marks the cells that fixed blocks and needles fill,
 * and measures steps from each target outwards. The constructor reads the rooms through
 * NavRoomReader before it fills a distance table, since Fill depends on the complete blocked grid
 * and the wisp links. Distance then mostly just looks up a table, which suits a solver that asks
 * often. Stars, goal and added cells share one numbering, which is the index into mDist.
 */
#include "tools/game/stage_navigation.h"

#include <algorithm>
#include <deque>

#include "objects/block_registry.h"
#include "objects/block_type_id.h"
#include "objects/monster_id.h"
#include "stage/room_code.h"

namespace gw {

namespace {

// Stage cells are area times room size plus room cell: cell (3, 4) of area (2, 1) is (2 * 14 + 3,
// 1 * 15 + 4) = (31, 19).
constexpr int kRoomW = 14, kRoomH = 15;

bool IsStaticSolid(int type) {
  return IsFixedBlock(type);
}

// Marks the cells of one room that never change: solid blocks that stay put, needles on them
// or on their own; records the star traps and the goal.
class NavRoomReader : public RoomRecordVisitor {
 public:
  // The caller sets the area, the grid and its width before the records are visited. A new reader
  // is used for each room, so no anchor carries over into the next.
  int ax = 0, ay = 0;
  std::vector<uint8_t>* blocked = nullptr;
  int w = 0, h = 0;
  std::vector<std::pair<int, int>> stars;        // stage cells
  std::vector<std::pair<int, int>> starAreas;
  std::vector<std::pair<int, int>> goals;
  std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> links;  // two-way jumps

  // Remembers an anchor's position and whether it stays put, which the records attached to it rely
  // on; the anchor must therefore be visited first.
  void OnBlock(const BlockRecord& r, const RoomRecordPlace& p) override {
    if (p.role == RecordRole::ANCHOR) {
      anchorX = r.BASE_POS_X;
      anchorY = r.BASE_POS_Y;
      anchorStatic = IsStaticSolid(r.BLOCK_TYPE);
    }
    // A fixed block attached to a moving anchor moves with it, so both must be static for the
    // cells to be marked.
    const bool still = p.role == RecordRole::ANCHOR ? anchorStatic : anchorStatic && IsStaticSolid(r.BLOCK_TYPE);
    if (!still || r.FLG1_SKELETON) return;
    // Attached positions are relative to the anchor: offset (2, -1) on an anchor at (5, 3) gives
    // (7, 2).
    const int ox = p.role == RecordRole::ATTACHED ? anchorX : 0, oy = p.role == RecordRole::ATTACHED ? anchorY : 0;
    Mark(ox + r.BASE_POS_X, oy + r.BASE_POS_Y, r.WIDTH, r.HEIGHT);
  }
  void OnNeedle(const NeedleRecord& r, const RoomRecordPlace& p) override {
    if (p.role == RecordRole::ATTACHED && !anchorStatic) return;  // rides a moving block
    const int ox = p.role == RecordRole::ATTACHED ? anchorX : 0, oy = p.role == RecordRole::ATTACHED ? anchorY : 0;
    Mark(ox + r.POS_X, oy + r.POS_Y, r.WIDTH, r.HEIGHT);
  }
  void OnTrapFlag(const TrapFlagRecord& r, const RoomRecordPlace& p) override {
    if (!r.FLG1_GOAL) return;
    const auto [x, y] = Place(r.POS_X, r.POS_Y, p);
    goals.push_back({ax * kRoomW + x, ay * kRoomH + y});
  }
  void OnTrap(const TrapRecord& r, const RoomRecordPlace& p) override {
    if (r.TRAP_ID != 1) return;
    const auto [x, y] = Place(r.POS_X, r.POS_Y, p);
    // stars and starAreas grow together, so a star's number finds both its cell and its area.
    stars.push_back({ax * kRoomW + x, ay * kRoomH + y});
    starAreas.push_back({ax, ay});
  }
  void OnMonster(const MonsterRecord& r, const RoomRecordPlace& p) override {
    // What hangs on a monster moves with it and must not block cells.
    if (p.role == RecordRole::ANCHOR) anchorStatic = false;
    // A wisp carries a slime between its two spots, through whatever lies between.
    if (r.MONSTER_ID == MonsterId::WISP) {
      const auto [x, y] = Place(r.BASE_POS_X, r.BASE_POS_Y, p);
      // The far spot lies at the difference of the ranges: a wisp at (2, 6) with left 1, right 5
      // and equal top and bottom links to (6, 6).
      const int dx = r.MOVE_RANGE_RIGHT - r.MOVE_RANGE_LEFT, dy = r.MOVE_RANGE_TOP - r.MOVE_RANGE_BOTTOM;
      links.push_back({{ax * kRoomW + x, ay * kRoomH + y}, {ax * kRoomW + x + dx, ay * kRoomH + y + dy}});
    }
  }
  void OnSlimeStart(const SlimeStartRecord&, const RoomRecordPlace&) override {}

 private:
  std::pair<int, int> Place(int x, int y, const RoomRecordPlace& p) const {
    if (p.role == RecordRole::ATTACHED) return {anchorX + x, anchorY + y};
    return {x, y};
  }
  void Mark(int x, int y, int cw, int ch) {
    for (int j = y; j < y + ch; ++j)
      for (int i = x; i < x + cw; ++i) {
        // Clips to the room, so a block at x 12 with width 4 marks columns 12 and 13 and nothing
        // in the neighbouring area.
        if (i < 0 || j < 0 || i >= kRoomW || j >= kRoomH) continue;
        const int gx = ax * kRoomW + i, gy = ay * kRoomH + j;
        (*blocked)[gy * w + gx] = 1;
      }
  }
  int anchorX = 0, anchorY = 0;
  bool anchorStatic = true;
};

}  // namespace

StageNavigation::StageNavigation(const StageData& stage) {
  // The longest row sets the width, and at least one area is assumed, so the grid is never empty.
  int areasW = 1;
  for (const FloorData& row : stage.FLOOR_LIST) areasW = std::max(areasW, static_cast<int>(row.ROOM_CODE_LIST.size()));
  const int areasH = std::max(1, static_cast<int>(stage.FLOOR_LIST.size()));
  mW = areasW * kRoomW;
  mH = areasH * kRoomH;
  mBlocked.assign(static_cast<size_t>(mW) * mH, 0);
  std::vector<std::pair<int, int>> stars, goals;
  for (int ay = 0; ay < areasH; ++ay)
    for (int ax = 0; ax < areasW; ++ax) {
      NavRoomReader reader;
      reader.ax = ax;
      reader.ay = ay;
      reader.blocked = &mBlocked;
      reader.w = mW;
      reader.h = mH;
      // Rooms are read row by row from area (0, 0); this order fixes the star numbers.
      ForEachRoomRecord(stage.GetRoomCode(ax, ay), reader);
      stars.insert(stars.end(), reader.stars.begin(), reader.stars.end());
      mStarAreas.insert(mStarAreas.end(), reader.starAreas.begin(), reader.starAreas.end());
      goals.insert(goals.end(), reader.goals.begin(), reader.goals.end());
      for (const auto& [a, b] : reader.links) {
        // An end outside the stage would alias another cell: with mW = 28, (-1, 2) gives index 55,
        // which is cell (27, 1).
        if (!Inside(a.first, a.second) || !Inside(b.first, b.second)) continue;
        mLinks.emplace(Index(a.first, a.second), Index(b.first, b.second));
        mLinks.emplace(Index(b.first, b.second), Index(a.first, a.second));
      }
    }
  // The extra slot after the stars belongs to the goal and exists even without one, so GoalTarget
  // is a valid index either way.
  mDist.resize(stars.size() + 1);
  for (size_t i = 0; i < stars.size(); ++i) Fill(static_cast<int>(i), stars[i].first, stars[i].second);
  mHasGoal = !goals.empty();
  // Only the first goal found is measured; without a goal the slot holds FAR throughout.
  if (mHasGoal) Fill(static_cast<int>(stars.size()), goals[0].first, goals[0].second);
  else mDist.back().assign(static_cast<size_t>(mW) * mH, FAR);
}

bool StageNavigation::Inside(int x, int y) const { return x >= 0 && y >= 0 && x < mW && y < mH; }

bool StageNavigation::Free(int x, int y) const {
  return x >= 0 && y >= 0 && x < mW && y < mH && !mBlocked[static_cast<size_t>(y) * mW + x];
}

// Breadth-first search from the target. The target's own cell gets 0 even when it is blocked, so a
// target inside a block can still be reached from its free neighbours. A target outside the grid
// leaves the table at FAR.
void StageNavigation::Fill(int target, int tx, int ty) {
  std::vector<int>& d = mDist[target];
  d.assign(static_cast<size_t>(mW) * mH, FAR);
  if (tx < 0 || ty < 0 || tx >= mW || ty >= mH) return;
  std::deque<std::pair<int, int>> q;
  d[static_cast<size_t>(ty) * mW + tx] = 0;
  q.push_back({tx, ty});
  while (!q.empty()) {
    auto [x, y] = q.front();
    q.pop_front();
    const int here = d[static_cast<size_t>(y) * mW + x];
    static constexpr int kStep[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    auto visit = [&](int nx, int ny) {
      if (!Free(nx, ny)) return;
      int& n = d[static_cast<size_t>(ny) * mW + nx];
      // Steps and wisp links both cost 1, so the first value a cell receives is its smallest, and
      // no cell is queued twice.
      if (n <= here + 1) return;
      n = here + 1;
      q.push_back({nx, ny});
    };
    for (const auto& s : kStep) visit(x + s[0], y + s[1]);
    // A link's far end goes through visit too, so it is ignored when blocked. Modulo and division
    // undo Index: 55 at width 28 is (27, 1).
    for (auto [it, end] = mLinks.equal_range(Index(x, y)); it != end; ++it)
      visit(it->second % mW, it->second / mW);
  }
}

int StageNavigation::Distance(int target, int x, int y) const {
  if (target < 0 || target >= static_cast<int>(mDist.size())) return FAR;
  if (x < 0 || y < 0 || x >= mW || y >= mH) return FAR;
  const int d = mDist[target][static_cast<size_t>(y) * mW + x];
  if (d < FAR) return d;
  // Inside a block (the slime's centre may rest on a block's edge): the best free neighbour.
  int best = FAR;
  // Diagonal neighbours count too, at one step: with reachable neighbours at 7 and 9 the result is
  // 8. When none is reachable, FAR + 1 loses against best and FAR is returned.
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      const int nx = x + i, ny = y + j;
      if (nx < 0 || ny < 0 || nx >= mW || ny >= mH) continue;
      best = std::min(best, mDist[target][static_cast<size_t>(ny) * mW + nx] + 1);
    }
  return best;
}
// Added targets follow the goal's slot: with 2 stars the goal is 2 and the first added target is
// 3.
int StageNavigation::AddTarget(int x, int y) {
  mDist.emplace_back();
  const int target = static_cast<int>(mDist.size()) - 1;
  Fill(target, x, y);
  return target;
}

}  // namespace gw
