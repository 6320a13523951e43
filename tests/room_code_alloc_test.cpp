// Rooms are rebuilt often; reading a room code must not touch the heap.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "alloc_counter.h"
#include "stage/room_code.h"



namespace {

// Sums what it is given, so that nothing can be optimised away, and allocates nothing itself.
struct Summer : gw::RoomRecordVisitor {
  long sum = 0;
  int records = 0;
  void Add(long v, const gw::RoomRecordPlace& p) {
    sum += v + static_cast<long>(p.text.size()) + (p.role == gw::RecordRole::ATTACHED ? 1000 : 0);
    ++records;
  }
  void OnSlimeStart(const gw::SlimeStartRecord& r, const gw::RoomRecordPlace& p) override { Add(r.RESPAWN_POS_X, p); }
  void OnBlock(const gw::BlockRecord& r, const gw::RoomRecordPlace& p) override { Add(r.WIDTH + r.OPTION_3, p); }
  void OnTrapFlag(const gw::TrapFlagRecord& r, const gw::RoomRecordPlace& p) override { Add(r.POS_Y, p); }
  void OnNeedle(const gw::NeedleRecord& r, const gw::RoomRecordPlace& p) override { Add(r.HEIGHT, p); }
  void OnMonster(const gw::MonsterRecord& r, const gw::RoomRecordPlace& p) override { Add(r.MOVE_RANGE_RIGHT, p); }
  void OnTrap(const gw::TrapRecord& r, const gw::RoomRecordPlace& p) override { Add(r.OPTION_1, p); }
  void OnSkipped(gw::RecordFault f, const gw::RoomRecordPlace& p) override { Add(static_cast<long>(f), p); }
};

}  // namespace

TEST(RoomCodeAlloc, WalkingADenseRoomAllocatesNothing) {
  // 40 groups of a block carrying a needle, a monster and a star, with katakana and negative
  // positions, plus a few records that are skipped.
  std::string code = "1dﾘ";
  for (int i = 0; i < 40; ++i) {
    code += " 28aPﾘ3dvE5ﾊ0ｱ,4aPPﾘ1,55ﾘP9ﾘvabc,61PO1ﾘﾘﾘ,31c1";
    if (i % 8 == 0) code += ",2100,x,7ﾔ";
  }
  code += " ";  // and an empty group at the end

  Summer walk;
  gwtest::AllocCounter::count = 0;
  gwtest::AllocCounter::counting = true;
  gw::RoomWalkResult result = gw::ForEachRoomRecord(code, walk);
  gw::RoomWalkResult empty = gw::ForEachRoomRecord("", walk);
  auto block = gw::ReadBlockRecord("28aPﾘ3dvE5ﾊ0ｱ");
  auto monster = gw::ReadMonsterRecord("55ﾘP9ﾘvabc");
  gw::RecordFault fault = gw::CheckRecord("2100");
  gwtest::AllocCounter::counting = false;

  EXPECT_EQ(gwtest::AllocCounter::count, 0);
  EXPECT_EQ(result.read, 1 + 40 * 5);
  EXPECT_EQ(result.skipped, 5 * 3);
  EXPECT_EQ(empty.read, 1);
  EXPECT_EQ(walk.records, 1 + 40 * 5 + 5 * 3 + 1);
  EXPECT_NE(walk.sum, 0);
  EXPECT_TRUE(block && monster);
  EXPECT_EQ(fault, gw::RecordFault::TOO_SHORT);
}

TEST(RoomCodeAlloc, TheCounterSeesAllocations) {
  // Shows the counter works, so the zero above means something.
  gwtest::AllocCounter::count = 0;
  gwtest::AllocCounter::counting = true;
  std::string written = gw::WriteBlockRecord(gw::ReadBlockRecord("28aPﾘ3dvE5ﾊ0ｱ").value());
  gwtest::AllocCounter::counting = false;
  EXPECT_EQ(written, "28aPﾘ3dvE5ﾊ0ｱ");
  EXPECT_GT(gwtest::AllocCounter::count, 0);
}
