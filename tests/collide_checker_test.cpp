// The slime's sensors: what a BLOCK sensor remembers, and whom NEEDLE and TRAP sensors tell.
#include <gtest/gtest.h>

#include "stage_object_fixture.h"

using namespace gw;
using namespace gw::test;

namespace {

struct SensorTest : StageObjectTest {
  std::string OneUnitBlock(int x, int y) {
    return BlockCode({.BLOCK_TYPE = 1, .BASE_POS_X = x, .BASE_POS_Y = y, .WIDTH = 1, .HEIGHT = 1});
  }
};

TEST_F(SensorTest, BlockSensorRemembersTheFirstBlockAndForgetsOnAnyEnd) {
  CollideChecker* sensor = MakeSensor(CollideChecker::BLOCK, 0.75f, 0.25f);
  Block* a = MakeBlock(OneUnitBlock(0, 0));
  scene.RunTriggerStep();
  Block* b = MakeBlock(OneUnitBlock(1, 0));
  scene.RunTriggerStep();
  EXPECT_EQ(sensor->GetCollideBlock(), a);

  b->SetPosX(5);  // B's contact ends: the sensor forgets A too
  scene.RunTriggerStep();
  EXPECT_FALSE(sensor->IsCollideBlock());
  EXPECT_EQ(sensor->GetCollideBlock(), nullptr);
  scene.RunTriggerStep();  // the next continue report brings A back
  EXPECT_EQ(sensor->GetCollideBlock(), a);
}

TEST_F(SensorTest, BlockSensorStartsEmptyWhenSwitchedOnAgain) {
  CollideChecker* sensor = MakeSensor(CollideChecker::BLOCK, 0.25f, 0.25f);
  MakeBlock(OneUnitBlock(0, 0));
  scene.RunTriggerStep();
  ASSERT_TRUE(sensor->IsCollideBlock());
  sensor->GetObject().SetActive(false);
  sensor->GetObject().SetActive(true);
  EXPECT_FALSE(sensor->IsCollideBlock());
}

TEST_F(SensorTest, BlockSensorIgnoresOtherBoxesAndBoxesWithoutBlock) {
  CollideChecker* sensor = MakeSensor(CollideChecker::BLOCK, 0.25f, 0.25f);
  MakeNeedle(WriteNeedleRecord({.WIDTH = 1, .HEIGHT = 1}));
  scene.RunTriggerStep();
  EXPECT_FALSE(sensor->IsCollideBlock());

  // A "Block" box whose parent has no Block is remembered, but gives no block.
  engine::Object* bare = scene.CreateObject("Bare");
  engine::Object* box = scene.CreateObject("Box", bare);
  box->SetTag("Block");
  box->AddComponent<engine::Collider>(engine::Rect{0, 0, 1, 1}, false);
  scene.RunTriggerStep();
  EXPECT_TRUE(sensor->IsCollideBlock());
  EXPECT_EQ(sensor->GetCollideBlock(), nullptr);
}

TEST_F(SensorTest, TrapSensorReportsFlagsMonstersAndStarsOnceAtTheBegin) {
  MakeSensor(CollideChecker::TRAP, 0.25f, 0.25f, 4, 0.5f);
  TrapFlag* flag = MakeFlag(WriteTrapFlagRecord({.POS_X = 0, .POS_Y = 0}));
  MonsterGeneral* mns = MakeMonster(MonsterCode({.MONSTER_ID = 7, .BASE_POS_X = 1}));
  TrapGeneral* star = MakeTrap(WriteTrapRecord({.TRAP_ID = 1, .POS_X = 2}));
  // A "Trap" box whose parent carries no TrapGeneral, and a needle: no call.
  engine::Object* bare = scene.CreateObject("Bare");
  bare->SetLocalPosition({3, 0, 0});
  engine::Object* box = scene.CreateObject("Box", bare);
  box->SetTag("Trap");
  box->AddComponent<engine::Collider>(engine::Rect{0, 0, 1, 1}, false);
  MakeNeedle(WriteNeedleRecord({.POS_X = 3, .WIDTH = 1, .HEIGHT = 1}));

  scene.RunTriggerStep();
  scene.RunTriggerStep();  // resting on them reports nothing more
  EXPECT_EQ(slime->flags, (std::vector<TrapFlag*>{flag}));
  EXPECT_EQ(slime->monsters, (std::vector<BaseMonster*>{mns}));
  EXPECT_EQ(slime->traps, (std::vector<TrapGeneral*>{star}));
  EXPECT_EQ(slime->needles, 0);

  // Leaving and entering the flag's box again reports it again.
  flag->SetPosY(5);
  scene.RunTriggerStep();
  flag->SetPosY(0);
  scene.RunTriggerStep();
  EXPECT_EQ(slime->flags.size(), 2u);
}

TEST_F(SensorTest, NeedleSensorNeedsTheSlime) {
  MakeNeedle(WriteNeedleRecord({.WIDTH = 1, .HEIGHT = 1}));
  MakeSensor(CollideChecker::NEEDLE, 0.25f, 0.25f, 0.5f, 0.5f, /*withSlime=*/false);
  MakeSensor(CollideChecker::BLOCK, 0.25f, 0.25f);
  scene.RunTriggerStep();
  EXPECT_EQ(slime->needles, 0);
  MakeSensor(CollideChecker::NEEDLE, 0.25f, 0.25f);
  scene.RunTriggerStep();
  EXPECT_EQ(slime->needles, 1);
}

TEST_F(SensorTest, ACopiedSensorTellsTheCopiedSlime) {
  CollideChecker* sensor = MakeSensor(CollideChecker::NEEDLE, 0.25f, 0.25f);
  engine::Object* copy = scene.Instantiate(slime->GetObject(), nullptr);
  auto* copiedSensor = copy->GetChildren().front()->GetComponent<CollideChecker>();
  EXPECT_EQ(sensor->UNIT_SLIME, slime);
  EXPECT_EQ(copiedSensor->UNIT_SLIME, copy->GetComponent<FakeSlime>());
}

}  // namespace
