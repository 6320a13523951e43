// Room rebuilds with warm pools: one dense room rebuilt in place, a move to a neighbouring
// area (three rooms rebuilt), a warp (twelve rooms rebuilt).
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/object.h"
#include "engine/scene.h"
#include "objects/object_templates.h"
#include "objects/obj_tmp_manager.h"
#include "stage/room_code.h"
#include "world/room_controll_data.h"
#include "world/room_manager.h"
#include "world/room_template.h"
#include "stage/stage_data.h"

namespace {

using namespace gw;

// About sixty objects: floor and ceiling with needles, sixteen moving blocks of every kind
// each carrying a needle, ten monsters, three stars, two flags.
std::string DenseRoom(int variant) {
  // The variant moves this argument through 1 to 3 and shifts the block kinds below, so
  // consecutive variants give different codes.
  RoomCodeWriter w(1, 1 + variant % 3);
  // AddAttached calls stand between the AddGroup of the block that carries them and the next
  // AddGroup; keep that order when adding records.
  w.AddGroup(WriteBlockRecord({.BLOCK_TYPE = 1, .WIDTH = 14, .HEIGHT = 1}));
  for (int i = 0; i < 4; ++i)
    w.AddAttached(WriteNeedleRecord({.SPRITE_INDEX = i, .POS_X = 3 * i + 1, .POS_Y = 1, .WIDTH = 2, .HEIGHT = 1}));
  w.AddGroup(WriteBlockRecord({.BLOCK_TYPE = 1, .SPRITE_INDEX = 3, .BASE_POS_Y = 14, .WIDTH = 14, .HEIGHT = 1}));
  for (int i = 0; i < 4; ++i)
    w.AddAttached(WriteNeedleRecord({.SPRITE_INDEX = 4, .POS_X = 3 * i, .POS_Y = -1, .WIDTH = 1, .HEIGHT = 1}));
  for (int i = 0; i < 16; ++i) {
    // Kinds run from 2 to 8: with variant 0, block 0 gets 2, block 6 gets 8 and block 7 wraps to
    // 2, so sixteen blocks use each kind at least twice. The furthest reach is i = 11, at x 11
    // with width 3, ending at 14 like the floor.
    w.AddGroup(WriteBlockRecord({.BLOCK_TYPE = 2 + (i + variant) % 7, .SPRITE_INDEX = i, .BASE_POS_X = i % 12,
                                 .BASE_POS_Y = 2 + i % 11, .WIDTH = 1 + i % 3, .HEIGHT = 1, .ROOP_TIME = 20 + i,
                                 .START_RATIO = 5 * i, .OPTION_1 = 1 + i % 4, .OPTION_2 = i % 3, .OPTION_3 = 10}));
    w.AddAttached(WriteNeedleRecord({.SPRITE_INDEX = i % 10, .POS_Y = 1, .WIDTH = 1, .HEIGHT = 1}));
  }
  for (int k = 1; k <= 5; ++k)
    for (int j = 0; j < 2; ++j)
      w.AddGroup(WriteMonsterRecord({.MONSTER_ID = k, .BASE_POS_X = 2 * k, .BASE_POS_Y = 4 + 5 * j,
                                     .MOVE_RANGE_LEFT = 1, .MOVE_RANGE_RIGHT = 2, .MOVE_RANGE_TOP = 1,
                                     .MOVE_RANGE_BOTTOM = 1, .OPTION_1 = 5, .OPTION_2 = 5, .OPTION_3 = 50}));
  for (int s = 0; s < 3; ++s) w.AddGroup(WriteTrapRecord({.TRAP_ID = 1, .POS_X = 3 + 4 * s, .POS_Y = 12}));
  w.AddGroup(WriteTrapFlagRecord({.POS_X = 1, .POS_Y = 1}));
  w.AddGroup(WriteTrapFlagRecord({.FLG1_GOAL = true, .POS_X = 12, .POS_Y = 1}));
  return w.Code();
}

// Members are built in declaration order, so scene must stand before pools, whose initializer uses
// it. Destruction runs backwards, so owned goes before the scene.
struct Grid {
  engine::Scene scene;
  ObjTmpManager* pools = BuildObjTmpManager(scene);
  StageData stage;
  std::array<RoomManager*, 12> rooms{};
  RoomControllData* grid = nullptr;
  std::unique_ptr<RoomControllData> owned;

  Grid() {
    for (int y = 0; y < 5; ++y) {
      FloorData row;
      // Side-by-side areas differ by one in x + y, so a single step brings in rooms of another
      // variant.
      for (int x = 0; x < 5; ++x) row.ROOM_CODE_LIST.push_back(DenseRoom(x + y));
      stage.FLOOR_LIST.push_back(row);
    }
    engine::Object* world = scene.CreateObject("World");
    for (auto& r : rooms) r = BuildRoomTemplate(scene, world, pools);
    owned = std::make_unique<RoomControllData>(rooms);
    grid = owned.get();
    // This warp and the two moves run before any timed loop, and leave the grid away from area (2,
    // 2).
    grid->WarpArea(stage, 2, 2);
    grid->MoveArea(stage, Direction::LEFT);
    grid->MoveArea(stage, Direction::TOP);
  }
};

void BM_DenseRoomRebuild(benchmark::State& state) {
  Grid g;
  RoomManager* room = g.grid->GetCurrentRoom();
  room->ROOM_CODE = DenseRoom(0);
  // One untimed rebuild first, so no timed pass has to replace the room the grid had set up.
  room->InitRoom();
  for (auto _ : state) room->InitRoom();
  // Read from the last rebuild. The code for variant 0 holds 57 records: 18 blocks, 24 needles, 10
  // monsters, 3 stars and 2 flags.
  state.counters["objects"] = static_cast<double>(room->mListBlock.size() + room->mListNeedle.size() +
                                                  room->mListTrapFlag.size() + room->mListMnsGeneral.size() +
                                                  room->mListTrapGeneral.size());
}
BENCHMARK(BM_DenseRoomRebuild);

// Going round a square: every move rebuilds the three entering rooms.
void BM_MoveArea(benchmark::State& state) {
  Grid g;
  g.grid->WarpArea(g.stage, 2, 2);
  // Opposite steps cancel, so every four moves end back at (2, 2) and the walk stays inside the 5
  // by 5 stage.
  const Direction::ID cycle[] = {Direction::TOP, Direction::LEFT, Direction::BOTTOM, Direction::RIGHT};
  int i = 0;
  for (auto _ : state) g.grid->MoveArea(g.stage, cycle[i++ & 3]);
}
BENCHMARK(BM_MoveArea);

void BM_WarpArea(benchmark::State& state) {
  Grid g;
  int i = 0;
  for (auto _ : state) {
    // The first coordinate alternates between 1 and 2, so no warp repeats the target of the one
    // before.
    g.grid->WarpArea(g.stage, 1 + (i & 1), 2);
    ++i;
  }
}
BENCHMARK(BM_WarpArea);

}  // namespace
