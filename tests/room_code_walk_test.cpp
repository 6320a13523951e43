// Walking whole room codes: groups, anchors, skipped records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/room_code.h"

using namespace gw;

namespace {

// Notes every record as "<group>:<kind><role>": S slime start, B block, F flag, N needle,
// M monster, T star trap, x skipped; ^ anchor, + attached.
struct Recorder : RoomRecordVisitor {
  std::string events;
  std::vector<std::string_view> texts;
  SlimeStartRecord start{-1, -1};
  std::vector<BlockRecord> blocks;
  std::vector<TrapFlagRecord> flags;
  std::vector<NeedleRecord> needles;
  std::vector<MonsterRecord> monsters;
  std::vector<TrapRecord> traps;

  void Note(char kind, const RoomRecordPlace& p) {
    if (!events.empty()) events += ' ';
    events += std::to_string(p.group) + ':' + kind;
    if (p.role == RecordRole::ANCHOR) events += '^';
    if (p.role == RecordRole::ATTACHED) events += '+';
    texts.push_back(p.text);
  }
  void OnSlimeStart(const SlimeStartRecord& r, const RoomRecordPlace& p) override { start = r, Note('S', p); }
  void OnBlock(const BlockRecord& r, const RoomRecordPlace& p) override { blocks.push_back(r), Note('B', p); }
  void OnTrapFlag(const TrapFlagRecord& r, const RoomRecordPlace& p) override { flags.push_back(r), Note('F', p); }
  void OnNeedle(const NeedleRecord& r, const RoomRecordPlace& p) override { needles.push_back(r), Note('N', p); }
  void OnMonster(const MonsterRecord& r, const RoomRecordPlace& p) override { monsters.push_back(r), Note('M', p); }
  void OnTrap(const TrapRecord& r, const RoomRecordPlace& p) override { traps.push_back(r), Note('T', p); }
  void OnSkipped(RecordFault, const RoomRecordPlace& p) override { Note('x', p); }
};

const char kExample[] = "111 21000e1000000,402121 5157n01000 61690000 31c1";

}  // namespace

TEST(RoomCodeWalk, TheExampleRoomReadsAsFiveGroups) {
  Recorder rec;
  RoomWalkResult result = ForEachRoomRecord(kExample, rec);
  EXPECT_EQ(rec.events, "0:S 1:B^ 1:N+ 2:M^ 3:T^ 4:F^");
  EXPECT_EQ(result.read, 6);
  EXPECT_EQ(result.skipped, 0);
  EXPECT_EQ(rec.texts[2], "402121");

  EXPECT_EQ(rec.start, (SlimeStartRecord{1, 1}));
  const BlockRecord& floor = rec.blocks.at(0);
  EXPECT_EQ(floor.BLOCK_TYPE, 1);  // plain
  EXPECT_EQ(floor.BASE_POS_X, 0);
  EXPECT_EQ(floor.BASE_POS_Y, 0);
  EXPECT_EQ(floor.WIDTH, 14);
  EXPECT_EQ(floor.HEIGHT, 1);
  EXPECT_EQ(rec.needles.at(0), (NeedleRecord{0, 2, 1, 2, 1}));  // relative to the block
  const MonsterRecord& bat = rec.monsters.at(0);
  EXPECT_EQ(bat.MONSTER_ID, 1);
  EXPECT_EQ(bat.BASE_POS_X, 5);
  EXPECT_EQ(bat.BASE_POS_Y, 7);
  EXPECT_EQ(bat.MOVE_RANGE_LEFT, 2);
  EXPECT_EQ(bat.MOVE_RANGE_RIGHT, 3);
  EXPECT_TRUE(bat.FLG1_LEFT_START);
  EXPECT_EQ(rec.traps.at(0).TRAP_ID, 1);
  EXPECT_EQ(rec.traps.at(0).POS_X, 6);
  EXPECT_EQ(rec.traps.at(0).POS_Y, 9);
  EXPECT_TRUE(rec.flags.at(0).FLG1_GOAL);
  EXPECT_EQ(rec.flags.at(0).POS_X, 12);
  EXPECT_EQ(rec.flags.at(0).POS_Y, 1);
}

TEST(RoomCodeWalk, TheExampleRoomIsWhatTheWritersBuild) {
  BlockRecord floor;
  floor.BLOCK_TYPE = 1;
  floor.WIDTH = 14;
  floor.HEIGHT = 1;
  MonsterRecord bat;
  bat.MONSTER_ID = 1;
  bat.BASE_POS_X = 5;
  bat.BASE_POS_Y = 7;
  bat.MOVE_RANGE_LEFT = 2;
  bat.MOVE_RANGE_RIGHT = 3;
  bat.MOVE_RANGE_TOP = 0;
  bat.MOVE_RANGE_BOTTOM = 0;
  bat.FLG1_LEFT_START = true;
  TrapRecord star;
  star.TRAP_ID = 1;
  star.POS_X = 6;
  star.POS_Y = 9;
  TrapFlagRecord goal;
  goal.FLG1_GOAL = true;
  goal.POS_X = 12;
  goal.POS_Y = 1;

  RoomCodeWriter w(1, 1);
  w.AddGroup(WriteBlockRecord(floor));
  w.AddAttached(WriteNeedleRecord({0, 2, 1, 2, 1}));
  w.AddGroup(WriteMonsterRecord(bat));
  w.AddGroup(WriteTrapRecord(star));
  w.AddGroup(WriteTrapFlagRecord(goal));
  EXPECT_EQ(w.Code(), kExample);
}

TEST(RoomCodeWalk, GroupsAnchorsAndSkippedRecords) {
  const struct { const char* code; const char* events; int read, skipped; } cases[] = {
      // An empty code is the empty room "111"; a blank one holds nothing at all.
      {"", "0:S", 1, 0},
      {"111", "0:S", 1, 0},
      {" ", "", 0, 0},
      // Both needles hang under the block; on their own they stand in the room.
      {"111 21000e1000000,402121,404121", "0:S 1:B^ 1:N+ 1:N+", 4, 0},
      {"111 402121 404121", "0:S 1:N^ 2:N^", 3, 0},
      // A slime start never anchors, wherever it stands in a group.
      {"135,402121,404121", "0:S 0:N^ 0:N+", 3, 0},
      {"21000e1000000,122,402121", "0:B^ 0:S 0:N+", 3, 0},
      // Skipped records make no anchor; the next object record takes the place.
      {"111 x1,2100,0abc,9,402121,404121", "0:S 1:x 1:x 1:x 1:x 1:N^ 1:N+", 3, 4},
      {"111 21000e100000ﾔ,402121", "0:S 1:x 1:N^", 2, 1},
      // Empty records and empty groups are passed over without a word.
      {",,111,, ,402121,,404121  61690000,", "0:S 1:N^ 1:N+ 3:T^", 4, 0},
      // Only spaces separate groups; a tab or newline is part of a record.
      {"111\t402121", "0:S", 1, 0},
      {"111\n402121", "0:S", 1, 0},
      {"\n402121", "0:x", 0, 1},
  };
  for (const auto& c : cases) {
    Recorder rec;
    RoomWalkResult result = ForEachRoomRecord(c.code, rec);
    EXPECT_EQ(rec.events, c.events) << '"' << c.code << '"';
    EXPECT_EQ(result.read, c.read) << c.code;
    EXPECT_EQ(result.skipped, c.skipped) << c.code;
  }
}

TEST(RoomCodeWalk, LaterSlimeStartsOverrideEarlierOnes) {
  Recorder rec;
  ForEachRoomRecord("111 21000e1000000,1c5", rec);
  EXPECT_EQ(rec.start, (SlimeStartRecord{12, 5}));
}

TEST(RoomCodeWriterTest, LeavesOutEmptyRecordsAndNeverAttachesToAStranger) {
  RoomCodeWriter w(3, 4);
  w.AddGroup("21000e1000000");
  w.AddAttached("");
  w.AddAttached("402121");
  w.AddGroup("");            // an object that writes nothing ...
  w.AddAttached("404121");   // ... so its child starts a group of its own
  w.AddAttached("406121");   // and later children join that group
  EXPECT_EQ(w.Code(), "134 21000e1000000,402121 404121,406121");
}
