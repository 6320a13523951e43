// Blocks: set-up from records and the cycles of the moving, blinking, lift, belt, special and
// on/off kinds.
#include <gtest/gtest.h>

#include "engine/sprite_renderer.h"
#include "objects/block_sprite_master.h"
#include "stage_object_fixture.h"

using namespace gw;
using namespace gw::test;

namespace {

struct BlockTest : StageObjectTest {
  // Advances the block by `seconds` in steps of 1/64 s (exact in binary).
  static void Run(Block* b, float seconds) {
    const int steps = static_cast<int>(seconds * 64 + 0.5f);
    for (int i = 0; i < steps; ++i) b->UpdateObj(1.0f / 64);
  }
  static float BoxX(const Block* b) { return b->OBJ_COLLIDER->GetLocalPosition().x; }
  static float Alpha(const Block* b) { return b->mSpriteRenderer->color.a; }
};

TEST_F(BlockTest, RecordSetsPlaceSizePictureAndBox) {
  Block* b = MakeBlock(BlockCode({.BLOCK_TYPE = 1, .SPRITE_INDEX = 5, .BASE_POS_X = -2, .BASE_POS_Y = 3,
                                  .WIDTH = 4, .HEIGHT = 2}));
  EXPECT_EQ(b->GetObject().GetLocalPosition(), (engine::Vec3{-2, 3, 0}));
  EXPECT_EQ(b->GetBlockWidth(), 4);
  EXPECT_EQ(b->GetBlockHeight(), 2);
  EXPECT_EQ(b->mSpriteRenderer->sprite, BlockSpriteMaster::GetSprite(5));
  EXPECT_EQ(b->mSpriteRenderer->drawSize, (engine::Vec2{4, 2}));
  EXPECT_EQ(b->OBJ_COLLIDER->GetLocalScale(), (engine::Vec3{4, 2, 1}));
  EXPECT_TRUE(b->OBJ_COLLIDER->IsActiveSelf());
  EXPECT_EQ(b->OBJ_COLLIDER->GetTag(), "Block");

  // An index beyond the sheet shows sprite 0; a skeleton has no box.
  Block* s = MakeBlock(BlockCode({.BLOCK_TYPE = 1, .SPRITE_INDEX = 99, .WIDTH = 1, .HEIGHT = 1, .FLG1_SKELETON = true}));
  EXPECT_EQ(s->mSpriteRenderer->sprite, BlockSpriteMaster::GetSprite(0));
  EXPECT_FALSE(s->OBJ_COLLIDER->IsActiveSelf());
}

TEST_F(BlockTest, ABlockWithoutPictureIsOneUnit) {
  Block* b = MakeBlock(BlockCode({.BLOCK_TYPE = 1, .WIDTH = 3, .HEIGHT = 2}));
  b->mSpriteRenderer = nullptr;
  EXPECT_EQ(b->GetBlockWidth(), 1);
  EXPECT_EQ(b->GetBlockHeight(), 1);
}

TEST_F(BlockTest, ConstantSpeedTravelsThereAndBackWithRests) {
  struct Case {
    int rest;  // OPTION_3
    float t;
    float x;
  };
  const Case cases[] = {
      {0, 1, 1.5f}, {0, 2, 3}, {0, 3, 1.5f}, {0, 4, 0},                          // no rest
      {50, 0.5f, 0}, {50, 1, 0}, {50, 1.5f, 1.5f}, {50, 2, 3}, {50, 2.5f, 3},    // rests of 1 s
      {50, 3, 3}, {50, 3.5f, 1.5f}, {50, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rest " << c.rest << " at " << c.t << " s");
    Block* b = MakeBlock(BlockCode({.BLOCK_TYPE = 2, .BASE_POS_X = 5, .BASE_POS_Y = 2, .WIDTH = 1, .HEIGHT = 1,
                                    .ROOP_TIME = 40, .OPTION_1 = 3, .OPTION_3 = c.rest}));
    Run(b, c.t);
    EXPECT_NEAR(b->GetPosX(), 5 + c.x, 1e-4);
    EXPECT_NEAR(b->GetPosY(), 2, 1e-6);
  }
}

TEST_F(BlockTest, ConstantSpeedStartPhaseAndMirroring) {
  // Starting half way through the cycle, mirrored in both axes: at the far end at once.
  Block* b = MakeBlock(BlockCode({.BLOCK_TYPE = 2, .BASE_POS_X = 5, .BASE_POS_Y = 5, .WIDTH = 1, .HEIGHT = 1,
                                  .FLG2_REVERSE_X = true, .FLG3_REVERSE_Y = true, .ROOP_TIME = 40,
                                  .START_RATIO = 50, .OPTION_1 = 3, .OPTION_2 = 2}));
  EXPECT_NEAR(b->GetPosX(), 2, 1e-4);
  EXPECT_NEAR(b->GetPosY(), 3, 1e-4);
}

TEST_F(BlockTest, RotationStartsAboveHomeAndTurnsClockwise) {
  Block* b = MakeBlock(BlockCode({.BLOCK_TYPE = 3, .BASE_POS_X = 4, .BASE_POS_Y = 4, .WIDTH = 1, .HEIGHT = 1,
                                  .ROOP_TIME = 40, .OPTION_1 = 20}));
  EXPECT_NEAR(b->GetPosX(), 4, 0.05);  // the first update is 0.01 s into the cycle
  EXPECT_NEAR(b->GetPosY(), 6, 1e-3);
  b->UpdateObj(0.99f);  // a quarter of the 4 s cycle
  EXPECT_NEAR(b->GetPosX(), 6, 1e-3);
  EXPECT_NEAR(b->GetPosY(), 4, 1e-3);

  // The writer's zero step puts it back home.
  const std::string code = b->CreateCode();
  EXPECT_EQ(b->GetObject().GetLocalPosition(), (engine::Vec3{4, 4, 0}));
  EXPECT_EQ(ReadBlockRecord(code)->BASE_POS_X, 4);
}

TEST_F(BlockTest, RotationLimitCodes) {
  // Y limited to 0 (code 3): a straight swing left and right.
  Block* swing = MakeBlock(BlockCode({.BLOCK_TYPE = 3, .BASE_POS_X = 4, .BASE_POS_Y = 4, .WIDTH = 1, .HEIGHT = 1,
                                      .ROOP_TIME = 40, .OPTION_1 = 20, .OPTION_3 = 3}));
  // X never negative (code 1): a half circle on the right.
  Block* half = MakeBlock(BlockCode({.BLOCK_TYPE = 3, .BASE_POS_X = 4, .BASE_POS_Y = 4, .WIDTH = 1, .HEIGHT = 1,
                                     .ROOP_TIME = 40, .OPTION_1 = 20, .OPTION_2 = 1}));
  float minX = 99, maxX = -99;
  for (int i = 0; i < 64 * 4; ++i) {
    swing->UpdateObj(1.0f / 64);
    half->UpdateObj(1.0f / 64);
    EXPECT_FLOAT_EQ(swing->GetPosY(), 4);
    EXPECT_GE(half->GetPosX(), 4);
    minX = std::min(minX, swing->GetPosX());
    maxX = std::max(maxX, swing->GetPosX());
  }
  EXPECT_NEAR(minX, 2, 1e-3);
  EXPECT_NEAR(maxX, 6, 1e-3);
}

TEST_F(BlockTest, BlinkMovesTheBoxAtOnceAndFadesThePicture) {
  Block* b = MakeBlock(BlockCode({.BLOCK_TYPE = 4, .WIDTH = 1, .HEIGHT = 1, .ROOP_TIME = 20, .OPTION_1 = 50}));
  EXPECT_EQ(BoxX(b), 0);
  Run(b, 0.96875f);  // just before the half
  EXPECT_EQ(BoxX(b), 0);
  EXPECT_FLOAT_EQ(Alpha(b), 1);
  Run(b, 0.0625f);  // three steps into the off half
  EXPECT_EQ(BoxX(b), Block::OBJ_COLLIDER_ESCAPE_VALUE);
  EXPECT_NEAR(Alpha(b), 1 - 3 * 5 / 64.0f, 1e-5);
  Run(b, 0.140625f);  // 12 steps: not quite 0.2 s
  EXPECT_NEAR(Alpha(b), 1 - 12 * 5 / 64.0f, 1e-5);
  Run(b, 0.015625f);  // 13 steps: gone, and never below 0
  EXPECT_FLOAT_EQ(Alpha(b), 0);
  Run(b, 0.8125f);  // back in the solid half: the box returns, the picture fades in
  EXPECT_EQ(BoxX(b), 0);
  EXPECT_NEAR(Alpha(b), 5 * 0.015625f, 1e-5);
}

TEST_F(BlockTest, LiftWaitsForItsDelayAndLingersAfterTheRiderLeaves) {
  Block* lift = MakeBlock(BlockCode({.BLOCK_TYPE = 5, .BASE_POS_X = 1, .BASE_POS_Y = 1, .WIDTH = 2, .HEIGHT = 1,
                                     .ROOP_TIME = 20, .START_RATIO = 5, .OPTION_1 = 4, .OPTION_3 = 10}));
  Run(lift, 1);
  EXPECT_FLOAT_EQ(lift->GetPosX(), 1);  // nobody on it

  engine::Object* rider = scene.CreateObject("UnitSlime", &lift->GetObject());
  Run(lift, 0.5f);
  EXPECT_FLOAT_EQ(lift->GetPosX(), 1);  // the 0.5 s departure delay
  Run(lift, 0.5f);
  EXPECT_NEAR(lift->GetPosX(), 2, 1e-5);  // 4 units in 2 s

  rider->SetParent(&roomObj);  // jumped off: keeps moving for 1 s
  Run(lift, 1);
  EXPECT_NEAR(lift->GetPosX(), 4, 1e-5);
  Run(lift, 0.5f);  // then returns at the same speed
  EXPECT_NEAR(lift->GetPosX(), 3, 1e-5);
  Run(lift, 5);
  EXPECT_FLOAT_EQ(lift->GetPosX(), 1);
  EXPECT_FLOAT_EQ(lift->mTmp2, 0.5f);  // the next ride waits for the delay again
}

TEST_F(BlockTest, ConveyorBeltSpeedsAndFrames) {
  // Vertical (narrower than high) and mirrored in Y: carries downwards, frames 12-15.
  Block* down = MakeBlock(BlockCode({.BLOCK_TYPE = 6, .WIDTH = 1, .HEIGHT = 3, .FLG3_REVERSE_Y = true,
                                     .OPTION_1 = 50}));
  EXPECT_FLOAT_EQ(down->GetConveyorBeltMoveX(), 0);
  EXPECT_FLOAT_EQ(down->GetConveyorBeltMoveY(), -1.6f);
  EXPECT_FLOAT_EQ(down->mTotalRoopTime, 0.65f);
  std::vector<int> frames{BlockSpriteMaster::GetConveyorBeltIndex(down->mSpriteRenderer->sprite)};
  down->UpdateObj(0.65f / 8);
  for (int i = 0; i < 4; ++i) {
    frames.push_back(BlockSpriteMaster::GetConveyorBeltIndex(down->mSpriteRenderer->sprite));
    down->UpdateObj(0.65f / 4);
  }
  EXPECT_EQ(frames, (std::vector<int>{12, 12, 13, 14, 15}));

  // The standard horizontal belt (100 does not fit a record; a template can hold it).
  Block* right = MakeBlock(BlockCode({.BLOCK_TYPE = 6, .WIDTH = 3, .HEIGHT = 1}));
  right->OPTION_1 = 100;
  right->InitBlock("");
  EXPECT_FLOAT_EQ(right->GetConveyorBeltMoveX(), 0.8f);
  EXPECT_EQ(BlockSpriteMaster::GetConveyorBeltIndex(right->mSpriteRenderer->sprite), 4);
  // OPTION_1 0 counts as 1.
  Block* fast = MakeBlock(BlockCode({.BLOCK_TYPE = 6, .WIDTH = 1, .HEIGHT = 1, .FLG2_REVERSE_X = true}));
  EXPECT_EQ(fast->OPTION_1, 1);
  EXPECT_EQ(fast->ROOP_TIME, 13);
  EXPECT_FLOAT_EQ(fast->GetConveyorBeltMoveX(), -80);
  EXPECT_EQ(BlockSpriteMaster::GetConveyorBeltIndex(fast->mSpriteRenderer->sprite), 0);
}

TEST_F(BlockTest, SpecialPicture) {
  EXPECT_EQ(BlockSpriteMaster::GetSpecialSpritePath(3), "Sprites/SpecialBlock/SpecialBlock_03");
  EXPECT_EQ(BlockSpriteMaster::GetSpecialSpritePath(12), "Sprites/SpecialBlock/SpecialBlock_12");
  Block* b = MakeBlock(BlockCode({.BLOCK_TYPE = 7, .SPRITE_INDEX = 2, .WIDTH = 2, .HEIGHT = 2, .OPTION_1 = 3}));
  ASSERT_NE(BlockSpriteMaster::GetSpecialSprite(3), nullptr);
  EXPECT_EQ(b->mSpriteRenderer->sprite, BlockSpriteMaster::GetSpecialSprite(3));
  EXPECT_EQ(ReadBlockRecord(b->CreateCode())->SPRITE_INDEX, 2);  // the record keeps the sheet picture
  // A picture that does not exist keeps the sheet's.
  Block* missing = MakeBlock(BlockCode({.BLOCK_TYPE = 7, .SPRITE_INDEX = 2, .WIDTH = 1, .HEIGHT = 1, .OPTION_1 = 42}));
  EXPECT_EQ(missing->mSpriteRenderer->sprite, BlockSpriteMaster::GetSprite(2));
}

TEST_F(BlockTest, OnOffSwitchesItsBoxAndTheStageObjectsOnIt) {
  Block* b = MakeBlock(BlockCode({.BLOCK_TYPE = 8, .WIDTH = 3, .HEIGHT = 1, .FLG1_SKELETON = true,
                                  .ROOP_TIME = 20, .OPTION_1 = 50}));
  Needle* n = MakeNeedle(WriteNeedleRecord({.POS_X = 1, .POS_Y = 1, .WIDTH = 1, .HEIGHT = 1}), &b->GetObject());
  engine::Object* plain = scene.CreateObject("Decoration", &b->GetObject());
  const engine::Sprite* picture = b->mSpriteRenderer->sprite;
  EXPECT_TRUE(b->OBJ_COLLIDER->IsActiveSelf());  // on-phase, even for a skeleton
  Run(b, 1.03125f);
  EXPECT_FALSE(b->OBJ_COLLIDER->IsActiveSelf());
  EXPECT_FALSE(n->IsObjEnable());
  EXPECT_TRUE(plain->IsActiveSelf());  // not a stage object
  EXPECT_EQ(b->mSpriteRenderer->sprite, picture);
  Run(b, 1);
  EXPECT_TRUE(b->OBJ_COLLIDER->IsActiveSelf());
  EXPECT_TRUE(n->IsObjEnable());
}

TEST_F(BlockTest, RoopTimeZeroFreezesTheFirstState) {
  struct Case {
    const char* name;
    BlockRecord record;
    float x, y;
    bool boxOn;
  };
  const Case cases[] = {
      {"constant speed", {.BLOCK_TYPE = 2, .BASE_POS_X = 3, .BASE_POS_Y = 3, .WIDTH = 1, .HEIGHT = 1, .OPTION_1 = 4}, 3, 3, true},
      {"lift", {.BLOCK_TYPE = 5, .BASE_POS_X = 3, .BASE_POS_Y = 3, .WIDTH = 1, .HEIGHT = 1, .OPTION_1 = 4}, 3, 3, true},
      {"rotation", {.BLOCK_TYPE = 3, .BASE_POS_X = 3, .BASE_POS_Y = 3, .WIDTH = 1, .HEIGHT = 1, .OPTION_1 = 20}, 3, 5, true},
      {"rotation mirrored", {.BLOCK_TYPE = 3, .BASE_POS_X = 3, .BASE_POS_Y = 3, .WIDTH = 1, .HEIGHT = 1,
                             .FLG3_REVERSE_Y = true, .OPTION_1 = 20}, 3, 1, true},
      {"rotation limited", {.BLOCK_TYPE = 3, .BASE_POS_X = 3, .BASE_POS_Y = 3, .WIDTH = 1, .HEIGHT = 1,
                            .OPTION_1 = 20, .OPTION_3 = 2}, 3, 1, true},
      {"blink", {.BLOCK_TYPE = 4, .BASE_POS_X = 3, .BASE_POS_Y = 3, .WIDTH = 1, .HEIGHT = 1, .OPTION_1 = 1}, 3, 3, true},
      {"on/off", {.BLOCK_TYPE = 8, .BASE_POS_X = 3, .BASE_POS_Y = 3, .WIDTH = 1, .HEIGHT = 1, .OPTION_1 = 1}, 3, 3, true},
      {"on/off never on", {.BLOCK_TYPE = 8, .BASE_POS_X = 3, .BASE_POS_Y = 3, .WIDTH = 1, .HEIGHT = 1}, 3, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Block* b = MakeBlock(BlockCode(c.record));
    engine::Object* rider = scene.CreateObject("UnitSlime", &b->GetObject());
    for (int i = 0; i < 3; ++i) {
      Run(b, 0.5f);
      EXPECT_NEAR(b->GetPosX(), c.x, 1e-4);
      EXPECT_NEAR(b->GetPosY(), c.y, 1e-4);
      EXPECT_EQ(b->OBJ_COLLIDER->IsActiveSelf() && BoxX(b) == 0, c.boxOn);
    }
    rider->SetParent(nullptr);
  }
}

TEST_F(BlockTest, HandPlacedBlockKeepsItsPlaceAndSize) {
  Block* b = MakeBlock(BlockCode({.BLOCK_TYPE = 2, .WIDTH = 1, .HEIGHT = 1, .ROOP_TIME = 40, .OPTION_1 = 2}));
  b->GetObject().SetLocalPosition({6.2f, 1.9f, 0});
  b->mSpriteRenderer->drawSize = {3, 2};
  b->InitBlock("");
  EXPECT_EQ(b->BASE_POS_X, 6);
  EXPECT_EQ(b->BASE_POS_Y, 2);
  EXPECT_EQ(b->mBaseWidth, 3);
  EXPECT_EQ(b->OBJ_COLLIDER->GetLocalScale(), (engine::Vec3{3, 2, 1}));
  EXPECT_FLOAT_EQ(b->GetPosX(), 6);  // the moving kind starts from its rounded home
}

}  // namespace
