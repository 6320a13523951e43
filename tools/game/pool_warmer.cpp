#include "tools/game/pool_warmer.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "engine/object.h"
#include "objects/block.h"
#include "objects/monster_general.h"
#include "objects/needle.h"
#include "objects/trap_flag.h"
#include "objects/trap_general.h"
#include "objects/obj_tmp_manager.h"
#include "stage/room_code.h"
#include "stage/stage_data.h"

namespace gw {
namespace {

enum Kind { BLOCKS, NEEDLES, FLAGS, MONSTERS, TRAPS, KINDS };
using Counts = std::array<int, KINDS>;

class RecordCounter : public RoomRecordVisitor {
 public:
  Counts counts{};
  void OnBlock(const BlockRecord&, const RoomRecordPlace&) override { ++counts[BLOCKS]; }
  void OnNeedle(const NeedleRecord&, const RoomRecordPlace&) override { ++counts[NEEDLES]; }
  void OnTrapFlag(const TrapFlagRecord&, const RoomRecordPlace&) override { ++counts[FLAGS]; }
  void OnMonster(const MonsterRecord&, const RoomRecordPlace&) override { ++counts[MONSTERS]; }
  void OnTrap(const TrapRecord&, const RoomRecordPlace&) override { ++counts[TRAPS]; }
};

// Per kind, twice the most that twelve different rooms of the stage hold together: while the
// twelve rooms are rebuilt one after the other, the ones already rebuilt show their new areas
// and the others still hold their old ones.
Counts MostInTwelveRoomsTwice(const StageData& stage) {
  std::array<std::vector<int>, KINDS> perRoom;
  for (const FloorData& row : stage.FLOOR_LIST)
    for (const std::string& code : row.ROOM_CODE_LIST) {
      RecordCounter counter;
      ForEachRoomRecord(code, counter);
      for (int k = 0; k < KINDS; ++k) perRoom[k].push_back(counter.counts[k]);
    }
  Counts most{};
  for (int k = 0; k < KINDS; ++k) {
    std::vector<int>& v = perRoom[k];
    std::sort(v.begin(), v.end(), std::greater<>());
    for (size_t i = 0; i < v.size() && i < 12; ++i) most[k] += 2 * v[i];
  }
  return most;
}

// Takes `n` free objects out of a pool at once (making copies where it runs short), then hands
// them all back.
template <class T>
void Grow(int n, const std::function<T*()>& take, const std::function<void(T&)>& giveBack) {
  std::vector<T*> taken;
  for (int i = 0; i < n; ++i) {
    T* t = take();
    if (!t) break;
    t->GetObject().SetParent(nullptr, false);
    taken.push_back(t);
  }
  for (T* t : taken) giveBack(*t);
}

}  // namespace

void WarmPoolsForStage(ObjTmpManager& p, const StageData& stage) {
  const Counts most = MostInTwelveRoomsTwice(stage);
  Grow<Block>(most[BLOCKS], [&] { return p.GetFreeBlock(); }, [&](Block& b) { p.ReleaseBlock(b); });
  Grow<Needle>(most[NEEDLES], [&] { return p.GetFreeNeedle(); }, [&](Needle& n) { p.ReleaseNeedle(n); });
  Grow<TrapFlag>(most[FLAGS], [&] { return p.GetFreeTrapFlag(); }, [&](TrapFlag& f) { p.ReleaseTrapFlag(f); });
  Grow<MonsterGeneral>(most[MONSTERS], [&] { return p.GetFreeMnsGeneral(); },
                       [&](MonsterGeneral& m) { p.ReleaseMnsGeneral(m); });
  Grow<TrapGeneral>(most[TRAPS], [&] { return p.GetFreeTrapGeneral(); }, [&](TrapGeneral& t) { p.ReleaseTrapGeneral(t); });
}

}  // namespace gw
