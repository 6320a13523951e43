// The room grid: which room shows which area after warps and moves, how few rooms a move
// rebuilds, and the star records.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "stage_object_fixture.h"
#include "stage/ex_number_master.h"
#include "world/room_controll_data.h"
#include "stage/stage_data.h"

using namespace gw;
using namespace gw::test;

namespace {

// Offsets of the nine neighbourhood slots, in the order of RoomControllData's rooms.
constexpr int SLOT[9][2] = {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {0, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}};

struct GridTest : ::testing::Test {
  engine::Scene scene;
  ObjTmpManager* pools = BuildObjTmpManager(scene);
  engine::Object* world = scene.CreateObject("World");
  StageData stage;
  std::unique_ptr<RoomControllData> grid;

  GridTest() {
    // 5 x 5 areas; every room's slime start names its area, so a room tells what it shows.
    for (int y = 0; y < 5; ++y) {
      FloorData row;
      for (int x = 0; x < 5; ++x) row.ROOM_CODE_LIST.push_back("1" + ExNumberMaster::Int2Str(x) + ExNumberMaster::Int2Str(y));
      stage.FLOOR_LIST.push_back(row);
    }
    stage.SetRoomCode(1, 1, "111 61690000 3011");  // a star and a checkpoint at area (1, 1)
    std::array<RoomManager*, 12> rooms{};
    for (auto& r : rooms) r = BuildRoomTemplate(scene, world, pools);
    grid = std::make_unique<RoomControllData>(rooms);
  }

  long Builds() const {
    long n = 0;
    for (RoomManager* r : grid->GetRooms()) n += r->GetBuildCount();
    return n;
  }
  long BuildsOf(const std::function<void()>& fn) const {
    const long before = Builds();
    fn();
    return Builds() - before;
  }
  // The nine rooms show the areas around the current one, stand at their places, and all
  // twelve rooms are different.
  void ExpectConsistent() const {
    const auto rooms = grid->GetRooms();
    EXPECT_EQ(std::set<RoomManager*>(rooms.begin(), rooms.end()).size(), 12u);
    for (int i = 0; i < 9; ++i) {
      SCOPED_TRACE(i);
      const RoomManager* r = rooms[i];
      EXPECT_EQ(r->AREA_X, grid->GetCurrentAreaX() + SLOT[i][0]);
      EXPECT_EQ(r->AREA_Y, grid->GetCurrentAreaY() + SLOT[i][1]);
      EXPECT_EQ(r->ROOM_CODE, stage.GetRoomCode(r->AREA_X, r->AREA_Y).empty() ? "111"
                                                                              : stage.GetRoomCode(r->AREA_X, r->AREA_Y));
      const engine::Vec3& p = r->GetObject().GetLocalPosition();
      EXPECT_EQ(p.x, SLOT[i][0] * 14.0f);
      EXPECT_EQ(p.y, SLOT[i][1] * 15.0f);
    }
    EXPECT_EQ(grid->GetCurrentRoom(), rooms[4]);
  }
};

TEST_F(GridTest, WarpBuildsAllTwelveRooms) {
  EXPECT_EQ(BuildsOf([&] { grid->WarpArea(stage, 2, 3); }), 12);
  EXPECT_EQ(grid->GetCurrentAreaX(), 2);
  EXPECT_EQ(grid->GetCurrentAreaY(), 3);
  ExpectConsistent();
  // The spare rooms hold the column two steps to the right, bottom to top.
  const auto rooms = grid->GetRooms();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rooms[9 + i]->AREA_X, 4);
    EXPECT_EQ(rooms[9 + i]->AREA_Y, 2 + i);
    EXPECT_EQ(rooms[9 + i]->GetObject().GetLocalPosition().x, 28);
    EXPECT_EQ(rooms[9 + i]->GetObject().GetLocalPosition().y, (i - 1) * 15.0f);
  }
}

TEST_F(GridTest, LeftThenRightRebuildsNothing) {
  grid->WarpArea(stage, 2, 2);
  const auto before = grid->GetRooms();
  EXPECT_EQ(BuildsOf([&] { grid->MoveArea(stage, Direction::LEFT); }), 3);
  EXPECT_EQ(grid->GetCurrentAreaX(), 1);
  ExpectConsistent();
  EXPECT_EQ(grid->GetRooms()[5], before[4]);  // the old centre is now on the right
  EXPECT_EQ(BuildsOf([&] { grid->MoveArea(stage, Direction::RIGHT); }), 0);
  ExpectConsistent();
  const auto after = grid->GetRooms();
  EXPECT_TRUE(std::equal(before.begin(), before.begin() + 9, after.begin()));
}

TEST_F(GridTest, UpThenLeftRebuildsThree) {
  grid->WarpArea(stage, 2, 2);
  grid->MoveArea(stage, Direction::TOP);
  EXPECT_EQ(BuildsOf([&] { grid->MoveArea(stage, Direction::LEFT); }), 3);
  EXPECT_EQ(grid->GetCurrentAreaX(), 1);
  EXPECT_EQ(grid->GetCurrentAreaY(), 3);
  ExpectConsistent();
}

TEST_F(GridTest, EveryFirstMoveAfterAWarpRebuildsThreeAndEveryWayBackNone) {
  const Direction::ID dirs[] = {Direction::LEFT, Direction::RIGHT, Direction::TOP, Direction::BOTTOM};
  const Direction::ID back[] = {Direction::RIGHT, Direction::LEFT, Direction::BOTTOM, Direction::TOP};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    grid->WarpArea(stage, 2, 2);
    EXPECT_EQ(BuildsOf([&] { grid->MoveArea(stage, dirs[i]); }), 3);
    ExpectConsistent();
    EXPECT_EQ(BuildsOf([&] { grid->MoveArea(stage, back[i]); }), 0);
    ExpectConsistent();
  }
}

TEST_F(GridTest, LongWalkKeepsTheGridConsistent) {
  grid->WarpArea(stage, 0, 0);
  const Direction::ID walk[] = {Direction::RIGHT, Direction::RIGHT, Direction::TOP,   Direction::LEFT,
                                Direction::TOP,   Direction::TOP,   Direction::RIGHT, Direction::BOTTOM,
                                Direction::BOTTOM, Direction::LEFT, Direction::ZERO,  Direction::BOTTOM};
  for (Direction::ID d : walk) {
    grid->MoveArea(stage, d);
    ExpectConsistent();
  }
  EXPECT_EQ(grid->GetCurrentAreaX(), 1);
  EXPECT_EQ(grid->GetCurrentAreaY(), 0);
  EXPECT_EQ(BuildsOf([&] { grid->MoveArea(stage, Direction::ZERO); }), 0);
}

TEST_F(GridTest, RoomsOutsideTheStageAreEmpty) {
  grid->WarpArea(stage, 0, 0);
  const auto rooms = grid->GetRooms();
  for (int i : {6, 7, 8}) {  // the bottom row lies below the stage
    EXPECT_EQ(rooms[i]->AREA_Y, -1);
    EXPECT_EQ(rooms[i]->ROOM_CODE, "111");
    EXPECT_EQ(rooms[i]->RESPAWN_POS_X, 1);
    EXPECT_EQ(rooms[i]->RESPAWN_POS_Y, 1);
  }
  EXPECT_EQ(rooms[3]->AREA_X, -1);
  EXPECT_EQ(rooms[4]->RESPAWN_POS_X, 0);  // the stage's own room (0, 0) says "100"
}

TEST_F(GridTest, StarRecords) {
  grid->AddGetStarArea(0, 0);
  EXPECT_EQ(grid->GetStarTmpArray()[0], 100000000);
  EXPECT_EQ(grid->CalcGetStarNum(), 1);
  EXPECT_TRUE(grid->HasStarAtArea(0, 0));
  grid->AddGetStarArea(3, 2);
  grid->AddGetStarArea(3, 2);  // two stars of one room
  grid->AddGetStarArea(4, 4);  // a fourth finds no slot
  EXPECT_EQ(grid->GetStarTmpArray(), (std::array<int, 3>{100000000, 100030002, 100030002}));
  EXPECT_EQ(grid->CalcGetStarNum(), 3);
  EXPECT_FALSE(grid->HasStarAtArea(4, 4));

  grid->CopyGetStarAreasTmp2Fix();  // a checkpoint secures them
  grid->ResetGetStarAreas();
  EXPECT_EQ(grid->CalcGetStarNum(), 0);
  EXPECT_EQ(grid->GetStarFixArray(), (std::array<int, 3>{0, 0, 0}));
  grid->AddGetStarArea(1, 1);
  grid->CopyGetStarAreasFix2Tmp();  // a respawn without checkpoint forgets it
  EXPECT_FALSE(grid->HasStarAtArea(1, 1));
}

TEST_F(GridTest, ComingBackHidesTheStarTakenAndLowersTheFlags) {
  grid->WarpArea(stage, 1, 1);
  RoomManager* centre = grid->GetCurrentRoom();
  TrapGeneral* star = centre->mListTrapGeneral.at(0);
  TrapFlag* flag = centre->mListTrapFlag.at(0);
  EXPECT_TRUE(star->IsObjEnable());
  // The star is taken and the checkpoint touched, then the slime walks out and back.
  grid->AddGetStarArea(1, 1);
  star->SetObjEnable(false);
  centre->CatchFlag(*flag);
  centre->UpdateRoom(0.5f);
  grid->MoveArea(stage, Direction::RIGHT);
  star->SetObjEnable(true);  // (whatever happened meanwhile)
  EXPECT_EQ(BuildsOf([&] { grid->MoveArea(stage, Direction::LEFT); }), 0);
  EXPECT_EQ(grid->GetCurrentRoom(), centre);
  EXPECT_FALSE(star->IsObjEnable());
  EXPECT_FALSE(flag->FLAG_ON);
  EXPECT_FLOAT_EQ(flag->mFlagMoveCount, 0);

  // A warp rebuilds the room and hides the star again; once forgotten it shows.
  grid->WarpArea(stage, 1, 1);
  EXPECT_FALSE(grid->GetCurrentRoom()->mListTrapGeneral.at(0)->IsObjEnable());
  grid->CopyGetStarAreasFix2Tmp();
  grid->WarpArea(stage, 1, 1);
  EXPECT_TRUE(grid->GetCurrentRoom()->mListTrapGeneral.at(0)->IsObjEnable());
}

}  // namespace
