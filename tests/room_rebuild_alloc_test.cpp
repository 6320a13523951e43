// Once the pools hold enough objects, rebuilding rooms creates no engine object and makes no
// heap allocation: a dense room rebuilt in place, and the room grid's warps and moves.
#include <gtest/gtest.h>

#include <array>

#include "alloc_counter.h"
#include "stage_object_fixture.h"
#include "world/room_controll_data.h"
#include "stage/stage_data.h"

using namespace gw;
using namespace gw::test;

namespace {

// Floor and ceiling with needles, a column of moving blocks of every kind each carrying a
// needle, every monster, three stars and two flags: about sixty objects.
std::string DenseRoom(int variant) {
  RoomCodeWriter w(1, 1 + variant % 3);
  w.AddGroup(BlockCode({.BLOCK_TYPE = 1, .WIDTH = 14, .HEIGHT = 1}));
  for (int i = 0; i < 4; ++i) w.AddAttached(WriteNeedleRecord({.SPRITE_INDEX = i, .POS_X = 3 * i + 1, .POS_Y = 1, .WIDTH = 2, .HEIGHT = 1}));
  w.AddGroup(BlockCode({.BLOCK_TYPE = 1, .SPRITE_INDEX = 3, .BASE_POS_Y = 14, .WIDTH = 14, .HEIGHT = 1}));
  for (int i = 0; i < 4; ++i) w.AddAttached(WriteNeedleRecord({.SPRITE_INDEX = 4, .POS_X = 3 * i, .POS_Y = -1, .WIDTH = 1, .HEIGHT = 1}));
  for (int i = 0; i < 16; ++i) {
    w.AddGroup(BlockCode({.BLOCK_TYPE = 2 + (i + variant) % 7, .SPRITE_INDEX = i, .BASE_POS_X = i % 12,
                          .BASE_POS_Y = 2 + i % 11, .WIDTH = 1 + i % 3, .HEIGHT = 1, .ROOP_TIME = 20 + i,
                          .START_RATIO = 5 * i, .OPTION_1 = 1 + i % 4, .OPTION_2 = i % 3, .OPTION_3 = 10}));
    w.AddAttached(WriteNeedleRecord({.SPRITE_INDEX = i % 10, .POS_Y = 1, .WIDTH = 1, .HEIGHT = 1}));
  }
  for (int k = 1; k <= 5; ++k)
    for (int j = 0; j < 2; ++j)
      w.AddGroup(MonsterCode({.MONSTER_ID = k, .BASE_POS_X = 2 * k, .BASE_POS_Y = 4 + 5 * j, .MOVE_RANGE_LEFT = 1,
                              .MOVE_RANGE_RIGHT = 2, .MOVE_RANGE_TOP = 1, .MOVE_RANGE_BOTTOM = 1, .OPTION_1 = 5,
                              .OPTION_2 = 5, .OPTION_3 = 50}));
  for (int s = 0; s < 3; ++s) w.AddGroup(WriteTrapRecord({.TRAP_ID = 1, .POS_X = 3 + 4 * s, .POS_Y = 12}));
  w.AddGroup(WriteTrapFlagRecord({.POS_X = 1, .POS_Y = 1}));
  w.AddGroup(WriteTrapFlagRecord({.FLG1_GOAL = true, .POS_X = 12, .POS_Y = 1}));
  return w.Code();
}

TEST_F(StageObjectTest, RebuildingADenseRoomAllocatesNothing) {
  room->ROOM_CODE = DenseRoom(0);
  room->InitRoom();
  room->InitRoom();
  for (int i = 0; i < 30; ++i) room->UpdateRoom(1.0f / 60);
  const long created = scene.GetCreatedObjectCount();
  const long allocations = gwtest::AllocCounter::Measure([&] {
    room->InitRoom();
    room->InitRoom();
  });
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(scene.GetCreatedObjectCount(), created);
  EXPECT_GT(room->mListBlock.size() + room->mListNeedle.size() + room->mListMnsGeneral.size(), 50u);

  // The counter does see the allocations of a first build in a fresh room.
  RoomManager* other = BuildRoomTemplate(scene, nullptr, pools);
  other->ROOM_CODE = DenseRoom(0);
  EXPECT_GT(gwtest::AllocCounter::Measure([&] { other->InitRoom(); }), 0);
  EXPECT_GT(scene.GetCreatedObjectCount(), created);
}

TEST_F(StageObjectTest, WarpsAndMovesAllocateNothingOnceWarm) {
  StageData stage;
  for (int y = 0; y < 5; ++y) {
    FloorData row;
    for (int x = 0; x < 5; ++x) row.ROOM_CODE_LIST.push_back(DenseRoom(x + y));
    stage.FLOOR_LIST.push_back(row);
  }
  std::array<RoomManager*, 12> rooms{};
  for (auto& r : rooms) r = BuildRoomTemplate(scene, nullptr, pools);
  RoomControllData grid(rooms);
  const Direction::ID tour[] = {Direction::RIGHT, Direction::TOP, Direction::LEFT, Direction::BOTTOM};
  auto play = [&] {
    grid.WarpArea(stage, 2, 2);
    for (Direction::ID d : tour) grid.MoveArea(stage, d);
    grid.WarpArea(stage, 1, 3);
    for (Direction::ID d : tour) grid.MoveArea(stage, d);
  };
  play();  // the pools fill up
  const long created = scene.GetCreatedObjectCount();
  EXPECT_EQ(gwtest::AllocCounter::Measure(play), 0);
  EXPECT_EQ(scene.GetCreatedObjectCount(), created);
}

}  // namespace
