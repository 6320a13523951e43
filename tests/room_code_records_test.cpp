// Reading and writing single records of each kind.
#include <gtest/gtest.h>

#include <string>

#include "stage/room_code.h"

using namespace gw;

namespace {

// Reads a record with the reader of its kind and writes it back with the matching writer.
std::string ReadAndWrite(std::string_view record) {
  // An empty record takes the default branch, because record[0] must not be read from an empty
  // view. If a reader refuses a record, value() throws std::bad_optional_access and the test fails
  // there.
  switch (record.empty() ? '?' : record[0]) {
    case '1': return WriteSlimeStartRecord(ReadSlimeStartRecord(record).value());
    case '2': return WriteBlockRecord(ReadBlockRecord(record).value());
    case '3': return WriteTrapFlagRecord(ReadTrapFlagRecord(record).value());
    case '4': return WriteNeedleRecord(ReadNeedleRecord(record).value());
    case '5': return WriteMonsterRecord(ReadMonsterRecord(record).value());
    case '6': return WriteTrapRecord(ReadTrapRecord(record).value());
    default: return "?";
  }
}

}  // namespace

// The samples include the ends of the ranges: as a position O is 50, the largest, P is -1 and ﾘ is
// -49, while in other fields ﾘ is 99.
TEST(RoomCodeRecords, EachWriterWritesBackTheRecordItRead) {
  const char* records[] = {
      "111", "1dﾘ",
      "21000e1000000", "28aPﾘ3dvE5ﾊ0ｱ", "2ﾘﾘOP99x9999ﾘ",
      "31c1", "3vPﾘ", "30O0",
      "402121", "4aPPﾘ1",
      "5157n01000", "55ﾘP9ﾘvabc",
      "61690000", "61PO1ﾘﾘﾘ",
  };
  for (const char* r : records) EXPECT_EQ(ReadAndWrite(r), r);
}

TEST(RoomCodeRecords, ReadersFillTheNamedFields) {
  BlockRecord block = ReadBlockRecord("28aPﾘ3dvE5ﾊ0ｱ").value();
  EXPECT_EQ(block.BLOCK_TYPE, 8);
  EXPECT_EQ(block.SPRITE_INDEX, 10);
  // P is digit 51, and positions above 50 count down from zero: 50 - 51 = -1. In the next field ﾘ,
  // digit 99, gives 50 - 99 = -49.
  EXPECT_EQ(block.BASE_POS_X, -1);
  EXPECT_EQ(block.BASE_POS_Y, -49);
  EXPECT_EQ(block.WIDTH, 3);
  EXPECT_EQ(block.HEIGHT, 13);
  // 'v' = 31: flags 1 to 5 set, flag 6 clear.
  EXPECT_TRUE(block.FLG1_SKELETON && block.FLG2_REVERSE_X && block.FLG3_REVERSE_Y && block.FLG4_YOYAKU &&
              block.FLG5_YOYAKU);
  EXPECT_FALSE(block.FLG6_YOYAKU);
  // Capitals go on after z = 35, so E is 36 + 4 = 40. Half-width katakana follow the capitals,
  // with ｱ as 62 and ﾊ as 87.
  EXPECT_EQ(block.ROOP_TIME, 40);
  EXPECT_EQ(block.START_RATIO, 5);
  EXPECT_EQ(block.OPTION_1, 87);
  EXPECT_EQ(block.OPTION_2, 0);
  EXPECT_EQ(block.OPTION_3, 62);

  MonsterRecord bat = ReadMonsterRecord("5157n01abc").value();
  EXPECT_EQ(bat.MONSTER_ID, 1);
  EXPECT_EQ(bat.BASE_POS_X, 5);
  EXPECT_EQ(bat.BASE_POS_Y, 7);
  // n is 23: the tens hold the left range and the units the right one. The 0 after it covers top
  // and bottom.
  EXPECT_EQ(bat.MOVE_RANGE_LEFT, 2);
  EXPECT_EQ(bat.MOVE_RANGE_RIGHT, 3);
  EXPECT_EQ(bat.MOVE_RANGE_TOP, 0);
  EXPECT_EQ(bat.MOVE_RANGE_BOTTOM, 0);
  EXPECT_TRUE(bat.FLG1_LEFT_START);
  EXPECT_FALSE(bat.FLG2_YOYAKU);
  EXPECT_EQ(bat.OPTION_1, 10);
  EXPECT_EQ(bat.OPTION_2, 11);
  EXPECT_EQ(bat.OPTION_3, 12);

  TrapFlagRecord flag = ReadTrapFlagRecord("32Pc").value();
  EXPECT_FALSE(flag.FLG1_GOAL);  // bit 0 clear: a checkpoint
  EXPECT_TRUE(flag.FLG2_YOYAKU);
  EXPECT_EQ(flag.POS_X, -1);
  EXPECT_EQ(flag.POS_Y, 12);

  // The field decides what a digit means: P is -1 as a position, but ﾘ as a width is plainly 99.
  EXPECT_EQ(ReadNeedleRecord("4aPPﾘ1").value(), (NeedleRecord{10, -1, -1, 99, 1}));

  TrapRecord star = ReadTrapRecord("61693123").value();
  EXPECT_EQ(star.TRAP_ID, 1);
  EXPECT_EQ(star.POS_X, 6);
  EXPECT_EQ(star.POS_Y, 9);
  // The flag digit 3 is 1 + 2, so flags 1 and 2 are set.
  EXPECT_TRUE(star.FLG1_LEFT_START && star.FLG2_YOYAKU);
  EXPECT_FALSE(star.FLG3_YOYAKU);
  // Joining the three options into one number catches swapped fields as well as wrong values.
  EXPECT_EQ(star.OPTION_1 * 100 + star.OPTION_2 * 10 + star.OPTION_3, 123);

  // A start position has no negative half, so ﾘ stays 99 here.
  EXPECT_EQ(ReadSlimeStartRecord("1dﾘ").value(), (SlimeStartRecord{13, 99}));
}

TEST(RoomCodeRecords, WritersApplyTheFieldLimits) {
  // A ZERO block writes nothing.
  EXPECT_EQ(WriteBlockRecord(BlockRecord{}), "");

  // Monster ranges: absolute values, last digit only.
  MonsterRecord m;
  m.MONSTER_ID = 2;
  m.MOVE_RANGE_LEFT = -12;
  m.MOVE_RANGE_RIGHT = 7;
  m.MOVE_RANGE_TOP = 10;
  m.MOVE_RANGE_BOTTOM = -3;
  // Left -12 keeps its 2 and, with right 7, makes 27, which is r. Top 10 keeps 0 and, with bottom
  // -3, makes 3.
  EXPECT_EQ(WriteMonsterRecord(m), "5200r30000");

  // Out of reach: plain numbers outside 0..99 and positions below -49 come out as "0".
  EXPECT_EQ(WriteNeedleRecord({100, -50, 50, -1, 99}), "400O0ﾘ");
  // With no negative half, -1 is out of range for a start and becomes 0, just as 100 does.
  EXPECT_EQ(WriteSlimeStartRecord({-1, 100}), "100");
}

TEST(RoomCodeRecords, MalformedRecordsAreRefused) {
  // Length counts characters, not bytes, since a katakana takes three bytes in UTF-8. A stray or
  // cut-off byte sequence is a bad character. One literal is split after \xBD because the
  // following 1 would otherwise be read as part of the hex escape.
  const struct { const char* record; RecordFault fault; } cases[] = {
      {"", RecordFault::EMPTY},
      {"x11", RecordFault::NOT_A_KIND},
      {"ｱ11", RecordFault::NOT_A_KIND},
      {" 111", RecordFault::NOT_A_KIND},
      {"0abc", RecordFault::IGNORED_KIND},
      {"7", RecordFault::IGNORED_KIND},
      {"9ﾔﾔﾔ", RecordFault::IGNORED_KIND},
      {"11", RecordFault::TOO_SHORT},
      {"2100", RecordFault::TOO_SHORT},
      {"5157n0100", RecordFault::TOO_SHORT},
      // Eleven katakana after the kind: 34 bytes, yet 12 characters, one short of a block.
      {"2ﾘﾘﾘﾘﾘﾘﾘﾘﾘﾘﾘ", RecordFault::TOO_SHORT},
      {"1ﾔ1", RecordFault::BAD_CHARACTER},
      {"31-1", RecordFault::BAD_CHARACTER},
      {"1\xBD" "1", RecordFault::BAD_CHARACTER},
      {"4021\xEF\xBD", RecordFault::BAD_CHARACTER},
      // Past the kind's length anything goes.
      {"2ﾘﾘﾘﾘﾘﾘﾘﾘﾘﾘﾘﾘﾘ", RecordFault::NONE},
      {"1110", RecordFault::NONE},
      {"31c1ﾔ-\xBD", RecordFault::NONE},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckRecord(c.record), c.fault) << c.record;

  // The readers answer a refused record with no value: 11 has two of three characters, and 6169000
  // seven of eight.
  EXPECT_FALSE(ReadSlimeStartRecord("11").has_value());
  EXPECT_FALSE(ReadBlockRecord("402121").has_value());  // a needle is not a block
  EXPECT_FALSE(ReadTrapRecord("6169000").has_value());
  EXPECT_EQ(ReadSlimeStartRecord("1110").value(), (SlimeStartRecord{1, 1}));
}
