/*
 * Reduces one frame of the play to what the search works with: a hash of the coarse state, a score
 * that grows toward the goal, and whether the goal is reached. Observe combines the stars taken,
 * the navigation distance from the slime's cell and the state key. Positions are put into buckets
 * before hashing, so plays that differ only slightly share a key.
 */
#include "tools/game/search_goal.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "objects/block.h"
#include "objects/block_registry.h"
#include "objects/monster_general.h"
#include "objects/monster_id.h"
#include "objects/unit_slime.h"
#include "world/room_controll_data.h"
#include "world/room_manager.h"
#include "world/world_manager.h"

namespace gw {
namespace {

constexpr int kRoomW = 14, kRoomH = 15;

// The result depends on the order of the calls, so equal states must be mixed in the same
// sequence.
uint64_t Mix(uint64_t h, int64_t v) { return h ^ (static_cast<uint64_t>(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2)); }

// Rounds down and not toward zero, so that -0.2 and 0.2 fall into different buckets (-1 and 0 at
// size 0.5).
int Bucket(float v, float size) { return static_cast<int>(std::floor(v / size)); }

// The monster's kind timer; a missile's phase as a number in the order of its cycle.
float TimerOf(const MonsterGeneral& m) {
  if (m.MONSTER_ID != MonsterId::MISSILE) return m.mTmpValue1;
  using Phase = MonsterGeneral::MissilePhase;
  // With the caller's bucket size of 0.25 these values land in buckets 0, 2, 6, 10, 14, 17 and 19,
  // so no two phases share one.
  switch (m.mMissilePhase) {
    case Phase::RELOAD: return 0.0f;
    case Phase::FIRST_WAIT: return 0.5f;
    case Phase::WAIT: return 1.5f;
    case Phase::BORN: return 2.5f;
    case Phase::FLY: return 3.5f;
    case Phase::BOM_END: return 4.3f;
    case Phase::BOM_RELEASE: return 4.8f;
  }
  return 0.0f;
}

// The moving things near the slime, coarsely: the phase of moving blocks, where monsters are.
uint64_t MixNearbyMovers(uint64_t h, const RoomManager& room, float lx, float ly) {
  // Only movers within 8 units count (64 is the square), so distant ones do not split otherwise
  // equal states. A block is measured from its base position, a monster from where it is now.
  for (const Block* b : room.mListBlock) {
    if (IsFixedBlock(b->BLOCK_TYPE)) continue;
    if (b->mTotalRoopTime <= 0) continue;
    const float dx = static_cast<float>(b->BASE_POS_X) - lx, dy = static_cast<float>(b->BASE_POS_Y) - ly;
    if (dx * dx + dy * dy > 64.0f) continue;
    // The share of the cycle in eighths: 1.5 of 4 gives 0.375, bucket 3.
    h = Mix(h, Bucket(b->mCurrentRoopTime / b->mTotalRoopTime, 0.125f));
  }
  for (const MonsterGeneral* m : room.mListMnsGeneral) {
    const engine::Vec3& mp = m->GetObject().GetLocalPosition();
    const float dx = mp.x - lx, dy = mp.y - ly;
    if (dx * dx + dy * dy > 64.0f) continue;
    h = Mix(h, Bucket(mp.x, 1.0f));
    h = Mix(h, Bucket(mp.y, 1.0f));
    h = Mix(h, m->mLeftFlg ? 1 : 0);
    h = Mix(h, Bucket(TimerOf(*m), 0.25f));
  }
  return h;
}

uint64_t StateKey(PlayHarness& play, const RoomManager& room, int ax, int ay, float lx, float ly, uint32_t stars) {
  const UnitSlime& slime = play.Slime();
  uint64_t h = 1469598103934665603ull;
  h = Mix(h, ax);
  h = Mix(h, ay);
  // Half units: jumps over wide spikes leave windows of less than a unit to take off from.
  h = Mix(h, Bucket(lx, 0.5f));
  h = Mix(h, Bucket(ly, 0.5f));
  h = Mix(h, static_cast<int>(slime.mLandDir));
  // 0 when not jumping, 1 for a vertical speed from -2 to 2, 2 above that and 3 below.
  h = Mix(h, slime.mJumpFlg ? 1 + (slime.mJumpMoveY > 2.0f ? 1 : slime.mJumpMoveY < -2.0f ? 2 : 0) : 0);
  h = Mix(h, slime.mBlowMoveX != 0 ? 1 : 0);
  h = Mix(h, stars);
  h = Mix(h, static_cast<int>(play.World().mState));
  int parasite = 0;  // the monster the slime is in, if any
  for (size_t i = 0; i < room.mListMnsGeneral.size(); ++i)
    if (room.mListMnsGeneral[i] == static_cast<const void*>(slime.mParasiteMonster)) parasite = static_cast<int>(i) + 1;
  h = Mix(h, parasite);
  return MixNearbyMovers(h, room, lx, ly);
}

}  // namespace

SearchGoal SearchGoal::Stage(const StageNavigation& nav) {
  SearchGoal g;
  g.toGoal = true;
  g.exitTarget = nav.GoalTarget();
  // Three stars give binary 111. Shifting a 32-bit value by 32 is undefined, so from 32 stars on
  // all bits are set directly.
  g.needStars = nav.StarCount() >= 32 ? ~0u : (1u << nav.StarCount()) - 1;
  return g;
}

uint32_t StarsTaken(PlayHarness& play, const StageNavigation& nav) {
  RoomControllData& grid = play.World().GetRoomControllData();
  uint32_t mask = 0;
  for (int i = 0; i < nav.StarCount() && i < 32; ++i) {
    const auto [sx, sy] = nav.StarArea(i);
    if (grid.HasStarAtArea(sx, sy)) mask |= 1u << i;
  }
  return mask;
}

Observation Observe(PlayHarness& play, const StageNavigation& nav, const SearchGoal& goal) {
  Observation o;
  RoomControllData& grid = play.World().GetRoomControllData();
  const RoomManager& room = *grid.GetCurrentRoom();
  const int ax = grid.GetCurrentAreaX(), ay = grid.GetCurrentAreaY();
  const engine::Vec2 roomPos = room.GetObject().GetWorldPosition();
  const engine::Vec2 p = play.Slime().GetObject().GetWorldPosition();
  const float lx = p.x - roomPos.x, ly = p.y - roomPos.y;
  // Rounds to the nearest cell and counts across rooms: area 2 with lx 3.6 gives 28 + 4 = 32.
  const int gx = ax * kRoomW + static_cast<int>(std::floor(lx + 0.5f));
  const int gy = ay * kRoomH + static_cast<int>(std::floor(ly + 0.5f));
  // The nearest star still needed, then the way out.
  const uint32_t stars = StarsTaken(play, nav);
  int dist = StageNavigation::FAR;
  for (int i = 0; i < nav.StarCount() && i < 32; ++i)
    if ((goal.needStars >> i & 1u) && !(stars >> i & 1u)) dist = std::min(dist, nav.Distance(i, gx, gy));
  const bool haveAll = (stars & goal.needStars) == goal.needStars;
  // The way out counts only once every needed star is held; until then the distance is to the
  // nearest missing one.
  if (haveAll) dist = nav.Distance(goal.exitTarget, gx, gy);
  const int taken = __builtin_popcount(stars & goal.needStars);
  // The cap of 5000 keeps each star worth more than any distance: one star at the cap scores 5000,
  // no star at distance 0 scores 0.
  o.score = static_cast<float>(taken) * 10000.0f - static_cast<float>(std::min(dist, 5000));
  o.stars = __builtin_popcount(stars);
  o.key = StateKey(play, room, ax, ay, lx, ly, stars);
  o.x = static_cast<float>(ax * kRoomW) + lx;
  o.y = static_cast<float>(ay * kRoomH) + ly;
  // Touching the goal or entering the next room without all needed stars does not count.
  if (goal.toGoal) o.reached = play.GoalReached() && haveAll;
  else o.reached = ax == goal.exit.areaX && ay == goal.exit.areaY && haveAll;
  return o;
}

}  // namespace gw
