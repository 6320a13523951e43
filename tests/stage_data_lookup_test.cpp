// Room lookups in a stage, and finding stages by course and number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/category_id.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "stage/room_code.h"
#include "stage/stage_data.h"
#include "stage/stage_master.h"

using namespace gw;

namespace {

// Each room's code is its own position, so a lookup that swaps x and y or slips by one shows up in
// the result. Grid({3, 1}) holds "0,0", "1,0", "2,0" and, on the row above, "0,1".
StageData Grid(std::initializer_list<int> rowLengths) {
  StageData s;
  int y = 0;
  for (int len : rowLengths) {
    FloorData row;
    for (int x = 0; x < len; ++x) row.ROOM_CODE_LIST.push_back(std::to_string(x) + "," + std::to_string(y));
    s.FLOOR_LIST.push_back(row);
    ++y;
  }
  return s;
}

}  // namespace

TEST(StageDataLookup, GetRoomCodeChecksTheGridAndTheStoredRows) {
  // Rows of 3 and 1 rooms, and a 7 x 7 grid to show that 5 is the last accepted coordinate.
  StageData small = Grid({3, 1});
  StageData big = Grid({7, 7, 7, 7, 7, 7, 7});
  // Two limits are at work. In `small` the stored rows end the lookup: (1, 1) is inside the grid,
  // but row 1 has one room. In `big` the rooms at (6, 0) and (0, 6) are stored and still must not
  // be returned.
  const struct { const StageData* stage; int x, y; const char* code; } cases[] = {
      {&small, 0, 0, "0,0"}, {&small, 2, 0, "2,0"}, {&small, 0, 1, "0,1"},
      {&small, 1, 1, ""},  // beyond the shorter row
      {&small, 3, 0, ""}, {&small, 0, 2, ""}, {&small, 0, -1, ""}, {&small, -1, 0, ""},
      {&big, 5, 5, "5,5"}, {&big, 6, 0, ""}, {&big, 0, 6, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.stage->GetRoomCode(c.x, c.y), c.code) << c.x << "," << c.y;
  EXPECT_EQ(StageData{}.GetRoomCode(0, 0), "");
}

TEST(StageDataLookup, SetRoomCodeStoresOnlyInsideTheStoredRows) {
  StageData s = Grid({2, 1});
  s.SetRoomCode(1, 0, "111 31c1");
  s.SetRoomCode(1, 1, "lost");
  s.SetRoomCode(0, 2, "lost");
  s.SetRoomCode(-1, 0, "lost");
  EXPECT_EQ(s.GetRoomCode(1, 0), "111 31c1");
  // Compares the whole stage and not just the one room, so a refused write that lengthened a row,
  // added a floor or landed in another room would be noticed.
  EXPECT_EQ(s, [] {
    StageData want = Grid({2, 1});
    want.FLOOR_LIST[0].ROOM_CODE_LIST[1] = "111 31c1";
    return want;
  }());
}

TEST(StageMasterTest, StagePathsByCourseAndNumber) {
  // Numbers are padded to three digits and longer ones are kept whole. The minus sign does not
  // count as a digit: -5 gives "-005", where printf's %03d would give "-05". The path has no file
  // ending.
  const struct { CategoryId::ID category; int stage; const char* path; } cases[] = {
      {CategoryId::SHORT, 7, "StageDatas/Short/StageShort_007"},
      {CategoryId::HARD, 12, "StageDatas/Hard/StageHard_012"},
      {CategoryId::ZERO, 1, "StageDatas/Zero/StageZero_001"},
      {CategoryId::MIDDLE, 36, "StageDatas/Middle/StageMiddle_036"},
      {CategoryId::LONG, 1000, "StageDatas/Long/StageLong_1000"},
      {CategoryId::SHORT, -5, "StageDatas/Short/StageShort_-005"},
  };
  for (const auto& c : cases) EXPECT_EQ(StageMaster::GetStagePath(c.category, c.stage), c.path);
}

// Runs StageMaster on a scratch asset tree. The asset root, the log sink and the stage cache are
// shared by the whole process, so both SetUp and TearDown clear the cache; otherwise stages from
// one root would answer lookups meant for the other.
class StageMasterFiles : public ::testing::Test {
 protected:
  std::filesystem::path root = std::filesystem::path(GW_BINARY_DIR) / "stage_master_test_root";
  std::string log;

  void SetUp() override {
    // Clears what an interrupted earlier run may have left behind.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "StageDatas/Hard");
    engine::SetAssetRoot(root.string());
    // The sink holds `this`, so TearDown has to take it out before the fixture is destroyed.
    engine::SetDebugLogSink([this](std::string_view line) { log += std::string(line) + "\n"; });
    StageMaster::ClearCache();
  }
  void TearDown() override {
    engine::SetAssetRoot(GW_DEFAULT_ASSET_DIR);
    engine::SetDebugLogSink({});
    StageMaster::ClearCache();
    std::filesystem::remove_all(root);
  }
  void Put(const char* name, const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the next line reads it.
    std::ofstream(root / "StageDatas/Hard" / name, std::ios::binary) << text;
  }
};

TEST_F(StageMasterFiles, LoadsCachesAndRefusesBadFiles) {
  Put("StageHard_012.stage", "goopwell-stage 1\nstart 0 0\nfloors 1\nroom 0 0 111 31c1\n");
  // Declares one floor but puts its room on floor 1, which the reader refuses.
  Put("StageHard_003.stage", "goopwell-stage 1\nstart 0 0\nfloors 1\nroom 0 1 111\n");
  Put("StageHard_012", "not the stage file: the ending matters");

  const StageData* hard12 = StageMaster::GetStageData(CategoryId::HARD, 12);
  ASSERT_NE(hard12, nullptr);
  EXPECT_EQ(hard12->GetRoomCode(0, 0), "111 31c1");
  EXPECT_EQ(StageMaster::GetStageData(CategoryId::HARD, 12), hard12);  // read once, kept

  EXPECT_EQ(StageMaster::GetStageData(CategoryId::HARD, 3), nullptr);  // does not parse
  // A stage that fails to parse gives nullptr, and the log must name its path, the only hint as to
  // which file is bad.
  EXPECT_NE(log.find("StageDatas/Hard/StageHard_003"), std::string::npos) << log;
  EXPECT_EQ(StageMaster::GetStageData(CategoryId::HARD, 4), nullptr);  // missing
  EXPECT_EQ(StageMaster::GetStageData(CategoryId::NUM, 1), nullptr);   // no such course

  // The cache holds until it is cleared.
  Put("StageHard_012.stage", "goopwell-stage 1\nstart 0 0\nfloors 1\nroom 0 0 1c5\n");
  EXPECT_EQ(StageMaster::GetStageData(CategoryId::HARD, 12)->GetRoomCode(0, 0), "111 31c1");
  // From here on the rewritten file counts. The stage is fetched again and not read through
  // hard12, which came from the cache now cleared.
  StageMaster::ClearCache();
  EXPECT_EQ(StageMaster::GetStageData(CategoryId::HARD, 12)->GetRoomCode(0, 0), "1c5");
}

namespace {
// Tallies the records of one room. Needles, monsters and trap flags share one counter, since the
// title room may have none of them.
struct TitleRoomCheck : RoomRecordVisitor {
  int starts = 0, blocks = 0, unwanted = 0, skipped = 0;
  bool fullFloor = false;
  void OnSlimeStart(const SlimeStartRecord&, const RoomRecordPlace&) override { ++starts; }
  void OnBlock(const BlockRecord& b, const RoomRecordPlace& p) override {
    ++blocks;
    // One block must meet all the conditions by itself, so two blocks 7 wide side by side do not
    // count as a full floor. 14 is the width of a room as the drawn stages in stage_lint_test.cpp
    // have it.
    if (p.role == RecordRole::ANCHOR && b.BASE_POS_X == 0 && b.BASE_POS_Y == 0 && b.WIDTH >= 14 && b.HEIGHT >= 1 &&
        !b.FLG1_SKELETON && b.BLOCK_TYPE == 1) {
      fullFloor = true;
    }
  }
  void OnNeedle(const NeedleRecord&, const RoomRecordPlace&) override { ++unwanted; }
  void OnMonster(const MonsterRecord&, const RoomRecordPlace&) override { ++unwanted; }
  void OnTrapFlag(const TrapFlagRecord&, const RoomRecordPlace&) override { ++unwanted; }
  void OnSkipped(RecordFault, const RoomRecordPlace&) override { ++skipped; }
};
}  // namespace

TEST(StageMasterTest, TheTitleStageIsASafeSingleRoom) {
  StageMaster::ClearCache();
  const StageData* title = StageMaster::GetStageData(CategoryId::ZERO, 1);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->START_AREA_X, 0);
  EXPECT_EQ(title->START_AREA_Y, 0);
  // These sizes are asserted before indexing and also show that no other room exists for the
  // checks below to miss.
  ASSERT_EQ(title->FLOOR_LIST.size(), 1u);
  ASSERT_EQ(title->FLOOR_LIST[0].ROOM_CODE_LIST.size(), 1u);
  TitleRoomCheck check;
  ForEachRoomRecord(title->GetRoomCode(0, 0), check);
  EXPECT_EQ(check.starts, 1);
  EXPECT_GE(check.blocks, 3);
  EXPECT_TRUE(check.fullFloor);
  EXPECT_EQ(check.unwanted, 0);  // nothing to die on, no flag to end the stage
  // A skipped record appears in none of the other counts, so the zero above means something only
  // together with this one.
  EXPECT_EQ(check.skipped, 0);
  StageMaster::ClearCache();
}
