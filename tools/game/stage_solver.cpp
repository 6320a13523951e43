#include "tools/game/stage_solver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <deque>
#include <iostream>
#include <random>
#include <thread>
#include <unordered_map>

#if defined(__unix__) || defined(__APPLE__)
#define GW_SOLVER_FORKS 1
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#else
#define GW_SOLVER_FORKS 0
#endif

#include "engine/object.h"
#include "objects/block.h"
#include "objects/monster_general.h"
#include "objects/unit_slime.h"
#include "world/room_code.h"
#include "world/room_controll_data.h"
#include "world/room_manager.h"
#include "world/world_manager.h"

namespace gw {

// ---------------------------------------------------------------- navigation

namespace {

constexpr int kRoomW = 14, kRoomH = 15;

bool IsStaticSolid(int type) {
  return type == BlockTypeId::NORMAL || type == BlockTypeId::CONVEYOR_BELT || type == BlockTypeId::SPECIAL;
}

// Marks the cells of one room that never change: solid blocks that stay put, needles on them
// or on their own; records the star traps and the goal.
class NavRoomReader : public RoomRecordVisitor {
 public:
  int ax = 0, ay = 0;
  std::vector<uint8_t>* blocked = nullptr;
  int w = 0, h = 0;
  std::vector<std::pair<int, int>> stars;        // stage cells
  std::vector<std::pair<int, int>> starAreas;
  std::vector<std::pair<int, int>> goals;
  std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> links;  // two-way jumps

  void OnBlock(const BlockRecord& r, const RoomRecordPlace& p) override {
    if (p.role == RecordRole::ANCHOR) {
      anchorX = r.BASE_POS_X;
      anchorY = r.BASE_POS_Y;
      anchorStatic = IsStaticSolid(r.BLOCK_TYPE);
    }
    const bool still = p.role == RecordRole::ANCHOR ? anchorStatic : anchorStatic && IsStaticSolid(r.BLOCK_TYPE);
    if (!still || r.FLG1_SKELETON) return;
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
    stars.push_back({ax * kRoomW + x, ay * kRoomH + y});
    starAreas.push_back({ax, ay});
  }
  void OnMonster(const MonsterRecord& r, const RoomRecordPlace& p) override {
    if (p.role == RecordRole::ANCHOR) anchorStatic = false;
    // A wisp carries a slime between its two spots, through whatever lies between.
    if (r.MONSTER_ID == 4) {
      const auto [x, y] = Place(r.BASE_POS_X, r.BASE_POS_Y, p);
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
      ForEachRoomRecord(stage.GetRoomCode(ax, ay), reader);
      stars.insert(stars.end(), reader.stars.begin(), reader.stars.end());
      mStarAreas.insert(mStarAreas.end(), reader.starAreas.begin(), reader.starAreas.end());
      goals.insert(goals.end(), reader.goals.begin(), reader.goals.end());
      for (const auto& [a, b] : reader.links) {
        if (!Inside(a.first, a.second) || !Inside(b.first, b.second)) continue;
        mLinks.emplace(Index(a.first, a.second), Index(b.first, b.second));
        mLinks.emplace(Index(b.first, b.second), Index(a.first, a.second));
      }
    }
  mDist.resize(stars.size() + 1);
  for (size_t i = 0; i < stars.size(); ++i) Fill(static_cast<int>(i), stars[i].first, stars[i].second);
  mHasGoal = !goals.empty();
  if (mHasGoal) Fill(static_cast<int>(stars.size()), goals[0].first, goals[0].second);
  else mDist.back().assign(static_cast<size_t>(mW) * mH, FAR);
}

bool StageNavigation::Inside(int x, int y) const { return x >= 0 && y >= 0 && x < mW && y < mH; }

bool StageNavigation::Free(int x, int y) const {
  return x >= 0 && y >= 0 && x < mW && y < mH && !mBlocked[static_cast<size_t>(y) * mW + x];
}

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
      if (n <= here + 1) return;
      n = here + 1;
      q.push_back({nx, ny});
    };
    for (const auto& s : kStep) visit(x + s[0], y + s[1]);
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
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      const int nx = x + i, ny = y + j;
      if (nx < 0 || ny < 0 || nx >= mW || ny >= mH) continue;
      best = std::min(best, mDist[target][static_cast<size_t>(ny) * mW + nx] + 1);
    }
  return best;
}

// ---------------------------------------------------------------- the search

namespace {

using Clock = std::chrono::steady_clock;

// What one look at the play says.
struct Observation {
  uint64_t key = 0;
  float score = 0;
  int stars = 0;
  float x = 0, y = 0;  // the slime in stage units (room column x 14 + x in the room)
  bool dead = false;
  bool goal = false;
  bool solved = false;
};

uint64_t Mix(uint64_t h, int64_t v) {
  h ^= static_cast<uint64_t>(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

int Bucket(float v, float size) { return static_cast<int>(std::floor(v / size)); }

Observation Observe(PlayHarness& play, const StageNavigation& nav) {
  Observation o;
  WorldManager& w = play.World();
  UnitSlime& slime = play.Slime();
  RoomControllData& grid = w.GetRoomControllData();
  o.dead = !slime.IsLive();
  o.goal = play.GoalReached();
  o.stars = grid.CalcGetStarNum();
  o.solved = o.goal && o.stars >= play.StarTraps();
  RoomManager* room = grid.GetCurrentRoom();
  const int ax = grid.GetCurrentAreaX(), ay = grid.GetCurrentAreaY();
  const engine::Vec2 roomPos = room->GetObject().GetWorldPosition();
  const engine::Vec2 p = slime.GetObject().GetWorldPosition();
  const float lx = p.x - roomPos.x, ly = p.y - roomPos.y;

  // Which star traps are taken, and the distance to the next target.
  int mask = 0;
  int dist = StageNavigation::FAR;
  const int gx = ax * kRoomW + static_cast<int>(std::floor(lx + 0.5f));
  const int gy = ay * kRoomH + static_cast<int>(std::floor(ly + 0.5f));
  for (int i = 0; i < nav.StarCount(); ++i) {
    const auto [sx, sy] = nav.StarArea(i);
    if (grid.HasStarAtArea(sx, sy)) mask |= 1 << i;
    else dist = std::min(dist, nav.Distance(i, gx, gy));
  }
  const int taken = __builtin_popcount(static_cast<unsigned>(mask));
  if (taken >= nav.StarCount()) dist = nav.Distance(nav.GoalTarget(), gx, gy);
  o.score = static_cast<float>(taken) * 10000.0f - static_cast<float>(std::min(dist, 5000));

  uint64_t h = 1469598103934665603ull;
  h = Mix(h, ax);
  h = Mix(h, ay);
  // Half units: jumps over wide spikes leave windows of less than a unit to take off from.
  h = Mix(h, Bucket(lx, 0.5f));
  h = Mix(h, Bucket(ly, 0.5f));
  h = Mix(h, static_cast<int>(slime.mLandDir));
  h = Mix(h, slime.mJumpFlg ? 1 + (slime.mJumpMoveY > 2.0f ? 1 : slime.mJumpMoveY < -2.0f ? 2 : 0) : 0);
  h = Mix(h, slime.mBlowMoveX != 0 ? 1 : 0);
  h = Mix(h, mask);
  h = Mix(h, static_cast<int>(w.mState));
  // The monster the slime is in, if any.
  int parasite = 0;
  for (size_t i = 0; i < room->mListMnsGeneral.size(); ++i)
    if (room->mListMnsGeneral[i] == static_cast<const void*>(slime.mParasiteMonster)) parasite = static_cast<int>(i) + 1;
  h = Mix(h, parasite);
  // The moving things near the slime, coarsely.
  for (const Block* b : room->mListBlock) {
    const int type = b->BLOCK_TYPE;
    if (type == BlockTypeId::NORMAL || type == BlockTypeId::SPECIAL || type == BlockTypeId::CONVEYOR_BELT) continue;
    if (b->mTotalRoopTime <= 0) continue;
    const float dx = static_cast<float>(b->BASE_POS_X) - lx, dy = static_cast<float>(b->BASE_POS_Y) - ly;
    if (dx * dx + dy * dy > 64.0f) continue;
    h = Mix(h, Bucket(b->mCurrentRoopTime / b->mTotalRoopTime, 0.125f));
  }
  for (const MonsterGeneral* m : room->mListMnsGeneral) {
    const engine::Vec3& mp = m->GetObject().GetLocalPosition();
    const float dx = mp.x - lx, dy = mp.y - ly;
    if (dx * dx + dy * dy > 64.0f) continue;
    h = Mix(h, Bucket(mp.x, 1.0f));
    h = Mix(h, Bucket(mp.y, 1.0f));
    h = Mix(h, m->mLeftFlg ? 1 : 0);
    h = Mix(h, Bucket(m->mTmpValue1, 0.25f));
  }
  o.key = h;
  o.x = static_cast<float>(ax * kRoomW) + lx;
  o.y = static_cast<float>(ay * kRoomH) + ly;
  return o;
}

// A record of a state found by a trial, sent from the trial to the search.
struct FoundHeader {
  uint64_t key;
  float score;
  int32_t stars;
  int32_t suffixLen;  // frames after the job's starting state
  int32_t solved;
  float x, y;
};

struct Cell {
  InputTrack track;
  float score = 0;
  int stars = 0;
  float x = 0, y = 0;
  int chosen = 0;
  int seen = 0;
};

// After the goal flag the slime runs out its motion without control until the result comes;
// a solution should not end with it falling onto spikes meanwhile.
bool RunsOutAlive(PlayHarness& play) {
  for (int i = 0; i < 150 && !play.Finished(); ++i) play.Step(KEY_NONE);
  return play.Slime().IsLive() && play.Outcome().deaths == 0 && play.Finished();
}

// Random runs of held keys from the current state. Calls `found` after every run of keys with
// the frames played since the start of the trial.
template <class Found>
long Trial(PlayHarness& play, const StageNavigation& nav, std::mt19937& rng, Found&& found) {
  InputTrack suffix;
  long frames = 0;
  auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const int macros = uni(1, 8);
  int dir = uni(0, 2);
  for (int m = 0; m < macros; ++m) {
    if (uni(0, 99) < 45) dir = uni(0, 9) < 2 ? 0 : uni(1, 2);
    const int len = uni(0, 3) == 0 ? uni(1, 6) : uni(4, 30);
    const bool jump = uni(0, 99) < 45;
    const int hold = jump ? (uni(0, 3) == 0 ? len : uni(1, std::min(20, len))) : 0;
    for (int f = 0; f < len; ++f) {
      uint8_t keys = dir == 1 ? KEY_LEFT : dir == 2 ? KEY_RIGHT : KEY_NONE;
      // A jump is pressed anew: the frame before it holds no jump.
      if (f < hold && !(f == 0 && !suffix.empty() && (suffix.back() & KEY_JUMP))) keys |= KEY_JUMP;
      play.Step(keys);
      suffix.push_back(keys);
      ++frames;
      if (!play.Slime().IsLive() || play.Strayed()) return frames;
      if (play.GoalReached()) {
        Observation o = Observe(play, nav);
        if (o.solved && RunsOutAlive(play)) found(o, suffix);
        return frames;
      }
    }
    Observation o = Observe(play, nav);
    found(o, suffix);
  }
  return frames;
}

class Archive {
 public:
  std::unordered_map<uint64_t, size_t> index;
  std::vector<Cell> cells;

  // Adds or improves a cell; true when it is new.
  bool Offer(uint64_t key, float score, int stars, const InputTrack& base, const uint8_t* suffix, size_t n) {
    auto it = index.find(key);
    if (it == index.end()) {
      Cell c;
      c.track.reserve(base.size() + n);
      c.track = base;
      c.track.insert(c.track.end(), suffix, suffix + n);
      c.score = score;
      c.stars = stars;
      index.emplace(key, cells.size());
      cells.push_back(std::move(c));
      return true;
    }
    Cell& c = cells[it->second];
    ++c.seen;
    if (base.size() + n < c.track.size()) {
      c.track.assign(base.begin(), base.end());
      c.track.insert(c.track.end(), suffix, suffix + n);
      c.score = score;
    }
    return false;
  }

  size_t Pick(std::mt19937& rng) {
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<size_t> order(cells.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    const bool best = unit(rng) < 0.6;
    size_t n = order.size();
    if (best) {
      n = std::min<size_t>(n, 24);
      std::partial_sort(order.begin(), order.begin() + static_cast<long>(n), order.end(),
                        [&](size_t a, size_t b) { return cells[a].score > cells[b].score; });
    }
    double total = 0;
    std::vector<double> weight(n);
    for (size_t i = 0; i < n; ++i) {
      const Cell& c = cells[order[i]];
      weight[i] = 1.0 / std::sqrt(1.0 + c.chosen) * (best ? 1.0 : 1.0 / std::sqrt(1.0 + c.seen));
      total += weight[i];
    }
    double r = unit(rng) * total;
    for (size_t i = 0; i < n; ++i) {
      r -= weight[i];
      if (r <= 0) return order[i];
    }
    return order[n - 1];
  }
};

void AppendRecord(std::string& out, const Observation& o, const InputTrack& suffix) {
  FoundHeader h{o.key, o.score, o.stars, static_cast<int32_t>(suffix.size()), o.solved ? 1 : 0, o.x, o.y};
  out.append(reinterpret_cast<const char*>(&h), sizeof h);
  out.append(reinterpret_cast<const char*>(suffix.data()), suffix.size());
}

// Reads records from a job's output; returns frames played (the last 8 bytes of the output).
void ParseRecords(const std::string& data, const InputTrack& base, Archive& archive, InputTrack& solution, long& trials,
                  long& frames) {
  size_t at = 0;
  while (at + sizeof(FoundHeader) <= data.size()) {
    FoundHeader h;
    std::memcpy(&h, data.data() + at, sizeof h);
    at += sizeof h;
    if (h.key == 0 && h.suffixLen < 0) {
      // The job's tally: trials and frames.
      int64_t t = 0, f = 0;
      if (at + 16 > data.size()) break;
      std::memcpy(&t, data.data() + at, 8);
      std::memcpy(&f, data.data() + at + 8, 8);
      at += 16;
      trials += t;
      frames += f;
      continue;
    }
    if (h.suffixLen < 0 || at + static_cast<size_t>(h.suffixLen) > data.size()) break;
    const uint8_t* suffix = reinterpret_cast<const uint8_t*>(data.data() + at);
    at += static_cast<size_t>(h.suffixLen);
    if (h.solved) {
      if (solution.empty() || base.size() + h.suffixLen < solution.size()) {
        solution.assign(base.begin(), base.end());
        solution.insert(solution.end(), suffix, suffix + h.suffixLen);
      }
      continue;
    }
    if (archive.Offer(h.key, h.score, h.stars, base, suffix, static_cast<size_t>(h.suffixLen))) {
      archive.cells.back().x = h.x;
      archive.cells.back().y = h.y;
    }
  }
}

void AppendTally(std::string& out, int64_t trials, int64_t frames) {
  FoundHeader h{0, 0, 0, -1, 0, 0, 0};
  out.append(reinterpret_cast<const char*>(&h), sizeof h);
  out.append(reinterpret_cast<const char*>(&trials), 8);
  out.append(reinterpret_cast<const char*>(&frames), 8);
}

// One job: back to the cell's state, then `trials` trials from it; everything found goes to
// `out`.
void RunJobInProcess(PlayHarness& play, const StageNavigation& nav, const InputTrack& base, uint32_t seed, int trials,
                     std::string& out) {
  int64_t frames = 0;
  for (int t = 0; t < trials; ++t) {
    play.Restart();
    for (uint8_t k : base) play.Step(k);
    frames += static_cast<int64_t>(base.size());
    std::mt19937 rng(seed + static_cast<uint32_t>(t) * 7919u);
    frames += Trial(play, nav, rng, [&](const Observation& o, const InputTrack& s) { AppendRecord(out, o, s); });
  }
  AppendTally(out, trials, frames);
}

#if GW_SOLVER_FORKS
bool WriteAll(int fd, const std::string& data) {
  size_t at = 0;
  while (at < data.size()) {
    const ssize_t n = ::write(fd, data.data() + at, data.size() - at);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    at += static_cast<size_t>(n);
  }
  return true;
}

// In a child process: replays the cell's track once, then forks a grandchild per trial, each
// of which starts from the replayed state. Never returns.
[[noreturn]] void RunJobForked(PlayHarness& play, const StageNavigation& nav, const InputTrack& base, uint32_t seed,
                               int trials, int fd) {
  for (uint8_t k : base) play.Step(k);
  int64_t frames = static_cast<int64_t>(base.size());
  for (int t = 0; t < trials; ++t) {
    int pipeFd[2];
    if (::pipe(pipeFd) != 0) break;
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(pipeFd[0]);
      std::string out;
      std::mt19937 rng(seed + static_cast<uint32_t>(t) * 7919u);
      const long f = Trial(play, nav, rng, [&](const Observation& o, const InputTrack& s) { AppendRecord(out, o, s); });
      AppendTally(out, 0, f);
      WriteAll(pipeFd[1], out);
      ::_exit(0);
    }
    ::close(pipeFd[1]);
    if (pid < 0) {
      ::close(pipeFd[0]);
      break;
    }
    std::string got;
    char buf[1 << 14];
    for (;;) {
      const ssize_t n = ::read(pipeFd[0], buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got.append(buf, static_cast<size_t>(n));
    }
    ::close(pipeFd[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    WriteAll(fd, got);
  }
  std::string tally;
  AppendTally(tally, trials, frames);
  WriteAll(fd, tally);
  ::_exit(0);
}
#endif


// ---------------------------------------------------------------- polishing a solution

struct Verdict {
  bool cleared = false;
  long goalFrame = 0;  // frames played until the goal flag was touched
};

// Plays on from the current state; the verdict counts frames from the start of the run.
Verdict JudgeOn(PlayHarness& play, const uint8_t* keys, size_t n, long limit) {
  Verdict v;
  for (size_t i = 0; i < n && play.Frame() < limit; ++i) {
    play.Step(keys[i]);
    if (!play.Slime().IsLive() || play.Strayed()) return v;
    if (play.GoalReached()) {
      v.goalFrame = play.Frame();
      v.cleared = play.StarsHeld() >= play.StarTraps() && RunsOutAlive(play);
      return v;
    }
  }
  return v;
}

// Plays every candidate from the start of the pristine play `root` (which is left as it is).
// Candidates that agree with `base` on their first frames share that part: one process walks
// along `base` and forks a copy wherever candidates leave it.
// A candidate that has not reached the goal after `limit` frames is given up.
std::vector<Verdict> Judge(PlayHarness& root, const InputTrack& base, const std::vector<InputTrack>& tracks, int jobs,
                           long limit = 1L << 40) {
  std::vector<Verdict> verdicts(tracks.size());
  // Where each candidate leaves the base, in order of that frame.
  std::vector<std::pair<size_t, size_t>> leave;  // (frame, candidate)
  for (size_t i = 0; i < tracks.size(); ++i) {
    size_t f = 0;
    while (f < tracks[i].size() && f < base.size() && tracks[i][f] == base[f]) ++f;
    leave.push_back({f, i});
  }
  std::sort(leave.begin(), leave.end());
#if GW_SOLVER_FORKS
  std::cout.flush();
  std::cerr.flush();
  int p[2];
  if (::pipe(p) != 0) return verdicts;
  const pid_t walker = ::fork();
  if (walker == 0) {
    ::close(p[0]);
    int running = 0;
    size_t next = 0;
    for (size_t f = 0; f <= base.size() && next < leave.size(); ++f) {
      while (next < leave.size() && leave[next].first == f) {
        if (running >= jobs) {
          int status = 0;
          if (::wait(&status) > 0) --running;
        }
        const size_t i = leave[next++].second;
        const pid_t pid = ::fork();
        if (pid == 0) {
          const Verdict v = JudgeOn(root, tracks[i].data() + f, tracks[i].size() - f, limit);
          const int64_t data[3] = {static_cast<int64_t>(i), v.cleared ? 1 : 0, v.goalFrame};
          const ssize_t n = ::write(p[1], data, sizeof data);
          ::_exit(n == static_cast<ssize_t>(sizeof data) ? 0 : 1);
        }
        if (pid > 0) ++running;
      }
      if (f < base.size()) root.Step(base[f]);
    }
    while (running > 0) {
      int status = 0;
      if (::wait(&status) <= 0) break;
      --running;
    }
    ::_exit(0);
  }
  ::close(p[1]);
  if (walker < 0) {
    ::close(p[0]);
    return verdicts;
  }
  int64_t data[3];
  size_t got = 0;
  for (;;) {
    const ssize_t n = ::read(p[0], reinterpret_cast<char*>(data) + got, sizeof data - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
    if (got == sizeof data) {
      got = 0;
      if (data[0] >= 0 && static_cast<size_t>(data[0]) < verdicts.size())
        verdicts[static_cast<size_t>(data[0])] = {data[1] != 0, static_cast<long>(data[2])};
    }
  }
  ::close(p[0]);
  int status = 0;
  ::waitpid(walker, &status, 0);
#else
  (void)jobs;
  for (size_t i = 0; i < tracks.size(); ++i) {
    root.Restart();
    verdicts[i] = JudgeOn(root, tracks[i].data(), tracks[i].size(), limit);
  }
  root.Restart();
#endif
  return verdicts;
}

struct KeyRun {
  uint8_t keys;
  int frames;
};

std::vector<KeyRun> ToRuns(const InputTrack& t) {
  std::vector<KeyRun> runs;
  for (uint8_t k : t) {
    if (!runs.empty() && runs.back().keys == k) ++runs.back().frames;
    else runs.push_back({k, 1});
  }
  return runs;
}

InputTrack FromRuns(const std::vector<KeyRun>& runs) {
  InputTrack t;
  for (const KeyRun& r : runs) t.insert(t.end(), static_cast<size_t>(std::max(0, r.frames)), r.keys);
  return t;
}

// Fewer frames to the goal first, then fewer changes of keys.
long Cost(long goalFrame, const InputTrack& t) { return goalFrame * 4 + static_cast<long>(ToRuns(t).size()); }

// Local search on a found solution: cuts out stretches of runs of keys, shortens, lengthens
// and shifts runs, drops jumps and directions, while the goal with every star stays; every
// candidate is played through the real game.
InputTrack Polish(PlayHarness& root, InputTrack best, int jobs, double seconds, std::ostream* log) {
  const auto began = Clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - began).count(); };
  Verdict bestV = Judge(root, {}, {best}, 1)[0];
  if (!bestV.cleared) return best;
  best.resize(static_cast<size_t>(bestV.goalFrame));
  long bestCost = Cost(bestV.goalFrame, best);
  const long startFrames = bestV.goalFrame;
  const size_t startRuns = ToRuns(best).size();
  int rounds = 0;
  bool improved = true;
  while (improved && elapsed() < seconds) {
    improved = false;
    ++rounds;
    const std::vector<KeyRun> runs = ToRuns(best);
    std::vector<InputTrack> candidates;
    auto with = [&](auto change) {
      std::vector<KeyRun> r = runs;
      change(r);
      candidates.push_back(FromRuns(r));
    };
    for (size_t i = 0; i < runs.size(); ++i) {
      // Cut out runs i .. j-1.
      for (size_t j = i + 1; j <= std::min(runs.size(), i + 12); ++j)
        with([&](std::vector<KeyRun>& r) { r.erase(r.begin() + static_cast<long>(i), r.begin() + static_cast<long>(j)); });
      const int n = runs[i].frames;
      for (int d : {n / 2, n / 4, 3, 1})
        if (d >= 1 && d < n) with([&](std::vector<KeyRun>& r) { r[i].frames -= d; });
      for (int d : {1, 3})
        if (i + 1 < runs.size() && runs[i + 1].frames > d)
          with([&](std::vector<KeyRun>& r) {
            r[i].frames += d;
            r[i + 1].frames -= d;
          });
      if (runs[i].keys & KEY_JUMP) with([&](std::vector<KeyRun>& r) { r[i].keys &= static_cast<uint8_t>(~KEY_JUMP); });
      if (runs[i].keys & (KEY_LEFT | KEY_RIGHT))
        with([&](std::vector<KeyRun>& r) { r[i].keys &= static_cast<uint8_t>(KEY_JUMP); });
      if (i > 0) with([&](std::vector<KeyRun>& r) { r[i].keys = r[i - 1].keys; });
      if (i + 1 < runs.size()) with([&](std::vector<KeyRun>& r) { r[i].keys = r[i + 1].keys; });
    }
    // A candidate later than this cannot cost less.
    const long limit = bestV.goalFrame + static_cast<long>(ToRuns(best).size()) / 4 + 1;
    const std::vector<Verdict> v = Judge(root, best, candidates, jobs, limit);
    long pickCost = bestCost;
    size_t pick = candidates.size();
    for (size_t i = 0; i < candidates.size(); ++i) {
      if (!v[i].cleared) continue;
      InputTrack t = candidates[i];
      t.resize(static_cast<size_t>(v[i].goalFrame));
      const long c = Cost(v[i].goalFrame, t);
      if (c < pickCost) {
        pickCost = c;
        pick = i;
      }
    }
    if (pick < candidates.size()) {
      best = candidates[pick];
      best.resize(static_cast<size_t>(v[pick].goalFrame));
      bestV = v[pick];
      bestCost = pickCost;
      improved = true;
    }
  }
  if (log)
    *log << "  polished in " << rounds << " rounds (" << static_cast<int>(elapsed()) << " s): " << startFrames
         << " -> " << bestV.goalFrame << " frames to the goal, " << startRuns << " -> " << ToRuns(best).size()
         << " key changes\n";
  return best;
}

}  // namespace

SolveResult SolveStage(CategoryId::ID course, int stageNo, const StageData& stage, const SolveOptions& options) {
  SolveResult result;
  const auto began = Clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - began).count(); };
  const StageNavigation nav(stage);
  std::mt19937 rng(options.seed);
  int jobs = options.jobs;
  if (jobs <= 0) jobs = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 16);
#if !GW_SOLVER_FORKS
  jobs = 1;
#endif
  const int trials = std::max(1, options.trialsPerJob);

  InputTrack solution;
  {
    PlayHarness play;
    play.Start(course, stageNo, stage);
    Archive archive;
    const Observation first = Observe(play, nav);
    archive.Offer(first.key, first.score, first.stars, {}, nullptr, 0);
    double nextLog = 5;
    long batches = 0;
    // Once a solution is found the search goes on a while for a shorter one.
    double stopAt = options.seconds;
    while (elapsed() < stopAt) {
      // One batch of jobs, side by side; their findings are merged in job order so that the
      // same seed searches the same way.
      std::vector<size_t> picked(static_cast<size_t>(jobs));
      std::vector<uint32_t> seeds(static_cast<size_t>(jobs));
      for (int j = 0; j < jobs; ++j) {
        picked[j] = archive.Pick(rng);
        ++archive.cells[picked[j]].chosen;
        seeds[j] = static_cast<uint32_t>(rng());
      }
      std::vector<std::string> outputs(static_cast<size_t>(jobs));
#if GW_SOLVER_FORKS
      std::cout.flush();
      std::cerr.flush();
      if (options.log) options.log->flush();
      std::vector<int> fds(static_cast<size_t>(jobs), -1);
      std::vector<pid_t> pids(static_cast<size_t>(jobs), -1);
      for (int j = 0; j < jobs; ++j) {
        int p[2];
        if (::pipe(p) != 0) continue;
        const pid_t pid = ::fork();
        if (pid == 0) {
          ::close(p[0]);
          for (int k = 0; k < j; ++k)
            if (fds[k] >= 0) ::close(fds[k]);
          RunJobForked(play, nav, archive.cells[picked[j]].track, seeds[j], trials, p[1]);
        }
        ::close(p[1]);
        if (pid < 0) {
          ::close(p[0]);
          continue;
        }
        fds[j] = p[0];
        pids[j] = pid;
      }
      // Read every job's output as it comes.
      int open = 0;
      for (int fd : fds) open += fd >= 0 ? 1 : 0;
      char buf[1 << 15];
      while (open > 0) {
        std::vector<pollfd> pfds;
        std::vector<int> which;
        for (int j = 0; j < jobs; ++j)
          if (fds[j] >= 0) {
            pfds.push_back({fds[j], POLLIN, 0});
            which.push_back(j);
          }
        if (::poll(pfds.data(), pfds.size(), -1) < 0) {
          if (errno == EINTR) continue;
          break;
        }
        for (size_t i = 0; i < pfds.size(); ++i) {
          if (!(pfds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
          const int j = which[i];
          const ssize_t n = ::read(fds[j], buf, sizeof buf);
          if (n > 0) {
            outputs[j].append(buf, static_cast<size_t>(n));
          } else if (n == 0 || errno != EINTR) {
            ::close(fds[j]);
            fds[j] = -1;
            --open;
          }
        }
      }
      for (pid_t pid : pids)
        if (pid > 0) {
          int status = 0;
          ::waitpid(pid, &status, 0);
        }
#else
      for (int j = 0; j < jobs; ++j) RunJobInProcess(play, nav, archive.cells[picked[j]].track, seeds[j], trials, outputs[j]);
#endif
      const bool hadSolution = !solution.empty();
      // The tracks the jobs started from (merging may shorten a cell's track meanwhile).
      std::vector<InputTrack> bases(static_cast<size_t>(jobs));
      for (int j = 0; j < jobs; ++j) bases[j] = archive.cells[picked[j]].track;
      for (int j = 0; j < jobs; ++j) ParseRecords(outputs[j], bases[j], archive, solution, result.trials, result.frames);
      if (!hadSolution && !solution.empty()) {
        const double now = elapsed();
        const double more = options.improveSeconds >= 0 ? options.improveSeconds : std::clamp(now, 3.0, 30.0);
        stopAt = std::min(options.seconds, now + more);
        if (options.log) *options.log << "  first solution after " << static_cast<int>(now) << " s: " << solution.size() << " frames\n";
      }
      ++batches;
      if (options.log && elapsed() >= nextLog) {
        nextLog += 5;
        const Cell* best = &archive.cells[0];
        for (const Cell& c : archive.cells)
          if (c.score > best->score) best = &c;
        *options.log << "  " << static_cast<int>(elapsed()) << " s: " << archive.cells.size() << " states, "
                     << result.trials << " trials; nearest the next target: " << best->stars << " stars at (" << best->x
                     << ", " << best->y << ")\n";
        options.log->flush();
      }
    }
    result.cells = static_cast<long>(archive.cells.size());
    (void)RunJobInProcess;
    if (options.log)
      *options.log << "  search: " << (solution.empty() ? "nothing found" : "found") << " in " << static_cast<int>(elapsed())
                   << " s, " << result.trials << " trials, " << archive.cells.size() << " states\n";
    // Polishing keeps within the time asked for, but has at least a second.
    const double polish = std::min(options.polishSeconds, std::max(1.0, options.seconds - elapsed()));
    if (!solution.empty() && options.polishSeconds > 0) solution = Polish(play, solution, jobs, polish, options.log);
  }
  result.seconds = elapsed();
  if (solution.empty()) return result;
  // The goal run-out, then proof in a fresh play.
  solution.insert(solution.end(), 84, KEY_NONE);
  PlayHarness proof;
  proof.Start(course, stageNo, stage);
  result.outcome = proof.Run(solution);
  result.solved = result.outcome.Cleared() && result.outcome.finished;
  result.track = std::move(solution);
  result.seconds = elapsed();
  return result;
}

}  // namespace gw
