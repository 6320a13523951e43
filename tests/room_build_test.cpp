// Rooms: building from a room code with pooled objects, the room writer, flags and stars of a
// room, and the room sensor.
#include <gtest/gtest.h>

#include "engine/sprite_renderer.h"
#include "objects/block_sprite_master.h"
#include "stage_object_fixture.h"
#include "world/area_change_listener.h"
#include "objects/code_creator.h"
#include "world/room_entry_checker.h"

using namespace gw;
using namespace gw::test;

namespace {

using RoomTest = StageObjectTest;

// Digits run 0-9, then a = 10 to z = 35, then the capitals; spaces part groups, and a comma hangs
// a record on the group's first object. 111 starts the slime at (1, 1). 21000e1000000 is a type 1
// block at (0, 0), e = 14 wide and 1 high, and 402121 a needle at (2, 1) on it. 5157n01000 is
// monster 1 at (5, 7), where n = 23 packs the ranges left 2 and right 3; 61690000 is trap 1 at (6,
// 9) and 31c1 a goal flag at (12, 1).
constexpr const char* WORKED_EXAMPLE = "111 21000e1000000,402121 5157n01000 61690000 31c1";

// The sizes use ASSERT_EQ because the lines below index element 0 of these lists; a wrong size
// ends the test before an empty list is read.
TEST_F(RoomTest, WorkedExampleBuildsFiveGroups) {
  room->ROOM_CODE = WORKED_EXAMPLE;
  room->InitRoom();
  EXPECT_EQ(room->RESPAWN_POS_X, 1);
  EXPECT_EQ(room->RESPAWN_POS_Y, 1);
  ASSERT_EQ(room->mListBlock.size(), 1u);
  ASSERT_EQ(room->mListNeedle.size(), 1u);
  ASSERT_EQ(room->mListMnsGeneral.size(), 1u);
  ASSERT_EQ(room->mListTrapGeneral.size(), 1u);
  ASSERT_EQ(room->mListTrapFlag.size(), 1u);

  Block* block = room->mListBlock[0];
  EXPECT_EQ(block->BLOCK_TYPE, BlockTypeId::NORMAL);
  EXPECT_EQ(block->GetObject().GetParent(), &roomObj);
  EXPECT_EQ(block->GetObject().GetLocalPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(block->GetBlockWidth(), 14);
  EXPECT_EQ(block->GetBlockHeight(), 1);

  Needle* needle = room->mListNeedle[0];
  EXPECT_EQ(needle->GetObject().GetParent(), &block->GetObject());  // attached to the group's block
  EXPECT_EQ(needle->GetObject().GetLocalPosition(), (engine::Vec3{2, 1, 0}));
  // Width and height reach the needle as the scale of its collider object: 2 x 1 in the record
  // gives (2, 1, 1).
  EXPECT_EQ(needle->OBJ_COLLIDER->GetLocalScale(), (engine::Vec3{2, 1, 1}));

  MonsterGeneral* bat = room->mListMnsGeneral[0];
  EXPECT_EQ(bat->MONSTER_ID, MonsterId::BAT);
  EXPECT_EQ(bat->GetObject().GetParent(), &roomObj);
  EXPECT_EQ(bat->GetObject().GetLocalPosition(), (engine::Vec3{5, 7, 0}));
  // The roaming limits are the start position less the left range and plus the right one: 5 - 2 =
  // 3 and 5 + 3 = 8.
  EXPECT_FLOAT_EQ(bat->mMinX, 3);
  EXPECT_FLOAT_EQ(bat->mMaxX, 8);
  EXPECT_TRUE(bat->IsLeft());

  TrapGeneral* star = room->mListTrapGeneral[0];
  EXPECT_EQ(star->TRAP_ID, TrapId::STAR);
  EXPECT_EQ(star->GetObject().GetLocalPosition(), (engine::Vec3{6, 9, 0}));

  TrapFlag* goal = room->mListTrapFlag[0];
  EXPECT_TRUE(goal->FLG1_GOAL);
  EXPECT_EQ(goal->GetObject().GetLocalPosition(), (engine::Vec3{12, 1, 0}));

  // Every object is on; the room's own box is left alone.
  for (engine::Object* o : {&block->GetObject(), &needle->GetObject(), &bat->GetObject(), &star->GetObject(),
                            &goal->GetObject()})
    EXPECT_TRUE(o->IsActiveInHierarchy());
  // The needle is missing from this count because it hangs under the block and so is no direct
  // child of the room.
  EXPECT_EQ(roomObj.GetChildren().size(), 5u);  // box, block, bat, star, flag
}

TEST_F(RoomTest, EmptyCodeIsTheEmptyRoomAndRespawnOnlyChangesWithAStartRecord) {
  room->ROOM_CODE = "";
  room->InitRoom();
  // The empty code is replaced in the field itself, so later readers of ROOM_CODE see a proper
  // code with a start at (1, 1).
  EXPECT_EQ(room->ROOM_CODE, "111");
  EXPECT_EQ(room->RESPAWN_POS_X, 1);
  // The one child is the room's own box.
  EXPECT_EQ(roomObj.GetChildren().size(), 1u);

  room->ROOM_CODE = "134 31c1";
  room->InitRoom();
  EXPECT_EQ(room->RESPAWN_POS_X, 3);
  EXPECT_EQ(room->RESPAWN_POS_Y, 4);
  room->ROOM_CODE = "31c1";  // no start record: the previous start stands
  room->InitRoom();
  EXPECT_EQ(room->RESPAWN_POS_X, 3);
  // One flag, not two: the flag of the previous build left the list before this one was added.
  EXPECT_EQ(room->mListTrapFlag.size(), 1u);

  // A group led by a start record anchors on its next object; unknown and broken records go.
  room->ROOM_CODE = "111 122,31c1,402121 7000,2100 31c1";
  // 122 moves the start to (2, 2) but makes no object, so the flag after it becomes the anchor and
  // the needle its child. 7000 is of an ignored kind and 2100 is too short for a block, so that
  // group yields nothing; the last group adds the second flag.
  room->InitRoom();
  EXPECT_EQ(room->RESPAWN_POS_X, 2);
  ASSERT_EQ(room->mListNeedle.size(), 1u);
  EXPECT_EQ(room->mListNeedle[0]->GetObject().GetParent(), &room->mListTrapFlag[0]->GetObject());
  EXPECT_EQ(room->mListTrapFlag.size(), 2u);
  EXPECT_TRUE(room->mListBlock.empty());
}

// The counts are taken after the first build, as that one may still have to create objects. A
// rebuild must hand back the old objects before it takes new ones; the other way round, the
// created count or the pool sizes would drift.
TEST_F(RoomTest, RebuildingTheSameCodeKeepsThePoolsAsTheyWere) {
  room->ROOM_CODE = WORKED_EXAMPLE;
  room->InitRoom();
  const long created = scene.GetCreatedObjectCount();
  const int pooled[] = {PoolSize(pools->BLOCK_GROUP), PoolSize(pools->NEEDLE_GROUP), PoolSize(pools->TRAP_FLAG_GROUP),
                        PoolSize(pools->MNS_GENERAL_GROUP), PoolSize(pools->TRAP_GENERAL_GROUP)};
  room->InitRoom();
  room->InitRoom();
  EXPECT_EQ(scene.GetCreatedObjectCount(), created);
  const int again[] = {PoolSize(pools->BLOCK_GROUP), PoolSize(pools->NEEDLE_GROUP), PoolSize(pools->TRAP_FLAG_GROUP),
                       PoolSize(pools->MNS_GENERAL_GROUP), PoolSize(pools->TRAP_GENERAL_GROUP)};
  EXPECT_TRUE(std::equal(std::begin(pooled), std::end(pooled), std::begin(again)));
}

// The code puts two needles at cells 0 and 2 of a block 3 wide. Emptying the room must sort them
// by kind: needles left attached would go into the block pool and turn up again on the next room's
// block.
TEST_F(RoomTest, ABlockAndItsNeedlesGoBackToTheirOwnPools) {
  room->ROOM_CODE = "111 2100031100000,400011,402011";
  room->InitRoom();
  Block* block = room->mListBlock.at(0);
  Needle* n1 = room->mListNeedle.at(0);
  Needle* n2 = room->mListNeedle.at(1);
  room->ROOM_CODE = "111";
  room->InitRoom();
  EXPECT_EQ(block->GetObject().GetParent(), pools->BLOCK_GROUP);
  EXPECT_EQ(n1->GetObject().GetParent(), pools->NEEDLE_GROUP);
  EXPECT_EQ(n2->GetObject().GetParent(), pools->NEEDLE_GROUP);
  EXPECT_TRUE(block->GetObject().GetChildren().size() == 1u);  // only its box
  // This asks for the object's own switch, so the result does not depend on whether the pool group
  // above it is active.
  for (BaseObj* o : std::initializer_list<BaseObj*>{block, n1, n2}) EXPECT_FALSE(o->GetObject().IsActiveSelf());
  // The next room takes them from the pools again, first child first.
  EXPECT_EQ(pools->GetFreeNeedle(), n1);
}

// A room code holding every kind, with reserved flags and options, and positions that stand
// for negative values.
std::string EveryKindRoom() {
  // The writer opens the code with the slime start at (3, 4), which is 134. After that AddGroup
  // puts a space before its record and AddAttached a comma.
  RoomCodeWriter w(3, 4);
  w.AddGroup(BlockCode({.BLOCK_TYPE = 2, .SPRITE_INDEX = 7, .BASE_POS_X = 1, .BASE_POS_Y = 2, .WIDTH = 3,
                        .HEIGHT = 1, .FLG2_REVERSE_X = true, .FLG5_YOYAKU = true, .ROOP_TIME = 30,
                        .START_RATIO = 25, .OPTION_1 = 4, .OPTION_2 = 1, .OPTION_3 = 20}));
  w.AddAttached(WriteNeedleRecord({.SPRITE_INDEX = 3, .POS_X = 0, .POS_Y = 1, .WIDTH = 3, .HEIGHT = 1}));
  // The block now carries two children of different kinds, and both must come back behind it in
  // this order.
  w.AddAttached(MonsterCode({.MONSTER_ID = 1, .BASE_POS_X = 1, .BASE_POS_Y = 2, .MOVE_RANGE_LEFT = 1,
                             .MOVE_RANGE_RIGHT = 1}));
  w.AddGroup(BlockCode({.BLOCK_TYPE = 3, .SPRITE_INDEX = 2, .BASE_POS_X = 6, .BASE_POS_Y = 6, .WIDTH = 1,
                        .HEIGHT = 1, .ROOP_TIME = 50, .START_RATIO = 10, .OPTION_1 = 25, .OPTION_2 = 1,
                        .OPTION_3 = 7}));
  // Positions from 0 to 50 are written as they are, and -1 to -49 as 51 to 99. So x = -2 becomes
  // 52, which is Q, and y = -1 becomes 51, which is P; the whole record reads 240QP220kYO00.
  w.AddGroup(BlockCode({.BLOCK_TYPE = 4, .BASE_POS_X = -2, .BASE_POS_Y = -1, .WIDTH = 2, .HEIGHT = 2,
                        .ROOP_TIME = 20, .START_RATIO = 60, .OPTION_1 = 50}));
  w.AddGroup(BlockCode({.BLOCK_TYPE = 5, .SPRITE_INDEX = 11, .BASE_POS_X = 9, .BASE_POS_Y = 3, .WIDTH = 2,
                        .HEIGHT = 1, .FLG3_REVERSE_Y = true, .ROOP_TIME = 15, .START_RATIO = 5, .OPTION_1 = 0,
                        .OPTION_2 = 4, .OPTION_3 = 10}));
  w.AddGroup(BlockCode({.BLOCK_TYPE = 6, .SPRITE_INDEX = 4, .BASE_POS_X = 0, .BASE_POS_Y = 12, .WIDTH = 5,
                        .HEIGHT = 1, .ROOP_TIME = 13, .START_RATIO = 40, .OPTION_1 = 50}));
  w.AddGroup(BlockCode({.BLOCK_TYPE = 7, .SPRITE_INDEX = 9, .BASE_POS_X = 12, .BASE_POS_Y = 12, .WIDTH = 2,
                        .HEIGHT = 2, .OPTION_1 = 5}));
  w.AddGroup(BlockCode({.BLOCK_TYPE = 8, .SPRITE_INDEX = 1, .BASE_POS_X = 7, .BASE_POS_Y = 0, .WIDTH = 1,
                        .HEIGHT = 1, .FLG1_SKELETON = true, .ROOP_TIME = 10, .START_RATIO = 90, .OPTION_1 = 30}));
  w.AddAttached(WriteNeedleRecord({.SPRITE_INDEX = 1, .POS_X = 0, .POS_Y = 1, .WIDTH = 1, .HEIGHT = 1}));
  w.AddGroup(BlockCode({.BLOCK_TYPE = 1, .SPRITE_INDEX = 57, .BASE_POS_X = 0, .BASE_POS_Y = 0, .WIDTH = 14,
                        .HEIGHT = 1, .FLG4_YOYAKU = true, .FLG6_YOYAKU = true, .OPTION_1 = 9}));
  // This checkpoint is written before the goal, so it is the flag that index 0 finds in the test
  // below.
  w.AddGroup(WriteTrapFlagRecord({.FLG2_YOYAKU = true, .POS_X = 4, .POS_Y = 1}));
  w.AddGroup(WriteTrapFlagRecord({.FLG1_GOAL = true, .POS_X = 12, .POS_Y = 1}));
  // Left 2 and right 5 share one digit: 2 * 10 + 5 = 25, written p.
  w.AddGroup(MonsterCode({.MONSTER_ID = 2, .BASE_POS_X = 3, .BASE_POS_Y = 8, .MOVE_RANGE_LEFT = 2,
                          .MOVE_RANGE_RIGHT = 5, .FLG1_LEFT_START = true, .FLG6_YOYAKU = true, .OPTION_1 = 1,
                          .OPTION_2 = 70, .OPTION_3 = 80}));
  w.AddGroup(MonsterCode({.MONSTER_ID = 3, .BASE_POS_X = 10, .BASE_POS_Y = 14, .MOVE_RANGE_TOP = 1,
                          .OPTION_1 = 20, .OPTION_2 = 30, .OPTION_3 = 40}));
  w.AddGroup(MonsterCode({.MONSTER_ID = 4, .BASE_POS_X = 2, .BASE_POS_Y = 5, .MOVE_RANGE_RIGHT = 3,
                          .MOVE_RANGE_TOP = 2, .OPTION_1 = 5}));
  w.AddGroup(MonsterCode({.MONSTER_ID = 5, .BASE_POS_X = -1, .BASE_POS_Y = 10, .MOVE_RANGE_RIGHT = 9,
                          .OPTION_1 = 3, .OPTION_2 = 4, .OPTION_3 = 50}));
  w.AddGroup(WriteTrapRecord({.TRAP_ID = 1, .POS_X = 6, .POS_Y = 9, .FLG1_LEFT_START = true, .FLG3_YOYAKU = true,
                              .OPTION_1 = 1, .OPTION_2 = 2, .OPTION_3 = 3}));
  w.AddGroup(WriteNeedleRecord({.SPRITE_INDEX = 2, .POS_X = 13, .POS_Y = -3, .WIDTH = 1, .HEIGHT = 4}));
  return w.Code();
}

// Comparing whole strings checks order, grouping and fields at once. The play in between matters:
// a writer that used current positions or visibility instead of the values the objects were built
// with would give another code.
TEST_F(RoomTest, WriterGivesBackTheCodeTheRoomWasBuiltFrom) {
  const std::string code = EveryKindRoom();
  room->ROOM_CODE = code;
  room->InitRoom();
  // Play a while: blocks move, monsters roam, a flag goes up, the star is taken.
  for (int i = 0; i < 150; ++i) room->UpdateRoom(1.0f / 60);
  room->CatchFlag(*room->mListTrapFlag[0]);
  room->RemoveStar();
  const long created = scene.GetCreatedObjectCount();
  // CreateRoomCode stores the written code in ROOM_CODE and then builds the room from it, so the
  // objects are back in their starting state afterwards.
  room->CreateRoomCode();
  EXPECT_EQ(room->ROOM_CODE, code);
  EXPECT_EQ(scene.GetCreatedObjectCount(), created);  // rebuilt from the pools
  // The second pass reads the rebuilt objects, which shows that writing and building settle on one
  // code instead of drifting.
  room->CreateRoomCode();
  EXPECT_EQ(room->ROOM_CODE, code);
}

TEST_F(RoomTest, WriterTakesHandPlacedObjectsAndSkipsUnmarkedOnes) {
  // Placed by hand: a 2 x 1 block at (4, 5) with a needle on it, and a block marked as not
  // to be written, carrying a needle that goes with it.
  Block* placed = MakeBlock(BlockCode({.BLOCK_TYPE = 1, .SPRITE_INDEX = 3, .BASE_POS_X = 4, .BASE_POS_Y = 5,
                                       .WIDTH = 2, .HEIGHT = 1}));
  MakeNeedle(WriteNeedleRecord({.POS_X = 1, .POS_Y = 1, .WIDTH = 1, .HEIGHT = 1}), &placed->GetObject());
  Block* hidden = MakeBlock(BlockCode({.BLOCK_TYPE = 1, .BASE_POS_X = 8, .WIDTH = 1, .HEIGHT = 1}));
  hidden->GetObject().GetComponent<CodeCreator>()->OUTPUT_FLG = false;
  MakeNeedle(WriteNeedleRecord({.WIDTH = 1, .HEIGHT = 1}), &hidden->GetObject());
  // This object has no component added to it, and the writer has to pass over it.
  scene.CreateObject("Decoration", &roomObj);

  room->ROOM_CODE = "111 61690000";
  room->InitRoom();  // first build: takes the hand-placed blocks in (needles under them are not direct children)
  // Both blocks are taken in: OUTPUT_FLG bears on the writing, not on the building.
  EXPECT_EQ(room->mListBlock.size(), 2u);
  EXPECT_EQ(room->mListTrapGeneral.size(), 1u);

  room->CreateRoomCode();
  // 2134521000000 is type 1, sprite 3, at (4, 5), 2 x 1, and 401111 is its needle at (1, 1). The
  // placed block comes before the star; the hidden block, its needle and the decoration leave no
  // trace.
  EXPECT_EQ(room->ROOM_CODE, "111 2134521000000,401111 61690000");
  EXPECT_EQ(hidden->GetObject().GetParent(), pools->BLOCK_GROUP);  // released like any other
  EXPECT_EQ(room->mListBlock.size(), 1u);
  EXPECT_EQ(room->mListNeedle.size(), 1u);

  // Later builds no longer take anything in by hand.
  Block* late = MakeBlock(BlockCode({.BLOCK_TYPE = 1, .WIDTH = 1, .HEIGHT = 1}));
  room->InitRoom();
  EXPECT_EQ(room->mListBlock.size(), 1u);
  EXPECT_NE(room->mListBlock[0], late);
}

// 3011 and 3051 have the flag digit 0, so they are checkpoints, at (1, 1) and (5, 1); 31c1 is a
// goal.
TEST_F(RoomTest, CatchFlagRaisesOnlyTheCaughtFlag) {
  room->ROOM_CODE = "111 3011 3051 31c1";
  room->InitRoom();
  TrapFlag* a = room->mListTrapFlag[0];
  TrapFlag* b = room->mListTrapFlag[1];
  room->CatchFlag(*a);
  room->UpdateRoom(0.5f);
  // Catching b lets go of a within the same call; the count below is taken before another update
  // runs.
  room->CatchFlag(*b);
  EXPECT_EQ(std::count_if(room->mListTrapFlag.begin(), room->mListTrapFlag.end(), [](TrapFlag* f) { return f->FLAG_ON; }), 1);
  EXPECT_TRUE(b->FLAG_ON);
  // The first update brought a to 0.5, so a quarter of a second takes it down to 0.25 while b
  // climbs from 0 to the same value.
  room->UpdateRoom(0.25f);  // one goes down while the other goes up
  EXPECT_FLOAT_EQ(a->mFlagMoveCount, 0.25f);
  EXPECT_FLOAT_EQ(b->mFlagMoveCount, 0.25f);
  room->CatchFlag(*b);  // again: nothing changes on the flags
  EXPECT_TRUE(b->FLAG_ON);
  // The reset sets the count to 0 at once, without lowering the flag over later updates.
  room->ResetFlags();
  EXPECT_FALSE(b->FLAG_ON);
  EXPECT_FLOAT_EQ(b->mFlagMoveCount, 0);
}

// The second character of these records is the TrapId: 1, 0 and 1. The middle trap must therefore
// stay visible.
TEST_F(RoomTest, RemoveStarHidesStarsOnly) {
  room->ROOM_CODE = "111 61690000 60120000 61340000";
  room->InitRoom();
  room->RemoveStar();
  EXPECT_FALSE(room->mListTrapGeneral[0]->IsObjEnable());
  EXPECT_TRUE(room->mListTrapGeneral[1]->IsObjEnable());  // TrapId 0
  EXPECT_FALSE(room->mListTrapGeneral[2]->IsObjEnable());
  // Being hidden belongs to the object, not to the code, so a build has to undo it; otherwise a
  // star from the pool could come back invisible.
  room->InitRoom();  // a rebuild shows them again
  EXPECT_TRUE(room->mListTrapGeneral[0]->IsObjEnable());
}

TEST_F(RoomTest, UpdateRoomAdvancesEveryKind) {
  room->ROOM_CODE = std::string("111 ") +
                    BlockCode({.BLOCK_TYPE = 2, .WIDTH = 1, .HEIGHT = 1, .ROOP_TIME = 40, .OPTION_1 = 4}) +
                    " 5157n01000 61690000 3011";
  room->InitRoom();
  room->CatchFlag(*room->mListTrapFlag[0]);
  room->UpdateRoom(1);
  room->UpdateRoom(0.1f);
  // The two updates add up to 1.1 seconds, in which the block covers 2.2 units. The tolerance
  // leaves room for float rounding.
  EXPECT_NEAR(room->mListBlock[0]->GetPosX(), 2.2f, 1e-4);
  // The bat starts at x = 5 facing left, so it must now be below 5.
  EXPECT_LT(room->mListMnsGeneral[0]->GetPosX(), 5);
  EXPECT_EQ(room->mListTrapGeneral[0]->mPicIndex, 2);  // one frame per update after the rest
  // The count stops at 0.5, although 1.1 seconds have passed since the flag was caught.
  EXPECT_FLOAT_EQ(room->mListTrapFlag[0]->mFlagMoveCount, 0.5f);
}

// Notes the reported rooms in order, so a missing, repeated or wrong report shows when the vector
// is compared. It is a component so that it can be added to a scene object.
class FakeWorld : public engine::ComponentOf<FakeWorld>, public AreaChangeListener {
 public:
  std::vector<RoomManager*> entered;
  void ChangeArea(RoomManager& r) override { entered.push_back(&r); }
};

TEST_F(RoomTest, RoomSensorReportsTheRoomEntered) {
  auto* world = scene.CreateObject("World")->AddComponent<FakeWorld>();
  engine::Object* sensor = scene.CreateObject("RoomSensor");
  sensor->SetLocalPosition({13.5f, 7, 0});
  sensor->AddComponent<engine::Collider>(engine::Rect{0, 0, 0.25f, 0.25f}, true);
  sensor->AddComponent<RoomEntryChecker>()->WORLD_MANAGER = world;
  // This block covers the sensor's spot, so the sensor also touches a collider that is no room.
  MakeBlock(BlockCode({.BLOCK_TYPE = 1, .BASE_POS_X = 13, .BASE_POS_Y = 7, .WIDTH = 1, .HEIGHT = 1}));
  // A "Room" box without a room on its parent.
  engine::Object* stray = scene.CreateObject("Stray");
  engine::Object* box = scene.CreateObject("Box", stray);
  box->SetTag("Room");
  // The box is large enough to reach both places the sensor visits, so reporting it by its tag
  // alone would go wrong.
  box->SetLocalScale({20, 20, 1});
  box->AddComponent<engine::Collider>(engine::Rect{0, 0, 1, 1}, false);

  // Two steps at the same place must give one report, since staying in a room is not entering it.
  scene.RunTriggerStep();
  scene.RunTriggerStep();
  EXPECT_EQ(world->entered, (std::vector<RoomManager*>{room}));

  RoomManager* right = BuildRoomTemplate(scene, nullptr, pools);
  // A room is 14 wide, so this one begins where the first ends and x = 14.5 lies inside it.
  right->GetObject().SetLocalPosition({14, 0, 0});
  sensor->SetLocalPosition({14.5f, 7, 0});  // crossed the edge into the next room
  scene.RunTriggerStep();
  EXPECT_EQ(world->entered, (std::vector<RoomManager*>{room, right}));
}

}  // namespace
