// Needles: pictures and box from the record, the record written back, a box that kills
// wherever it is touched.
#include <gtest/gtest.h>

#include "engine/sprite_renderer.h"
#include "objects/needle_sprite_master.h"
#include "stage_object_fixture.h"

using namespace gw;
using namespace gw::test;

namespace {

using NeedleTest = StageObjectTest;

TEST_F(NeedleTest, RecordSetsBothPicturesAndTheBoxAndWritesBack) {
  const std::string code = WriteNeedleRecord({.SPRITE_INDEX = 3, .POS_X = -1, .POS_Y = 4, .WIDTH = 3, .HEIGHT = 1});
  Needle* n = MakeNeedle(code);
  EXPECT_EQ(n->mMainSpriteRenderer->sprite, NeedleSpriteMaster::GetSprite(3));
  // The accent picture lies ten places after the main one in the sheet, so index 3 pairs with 13.
  EXPECT_EQ(n->ACCENT_SPRITE_RENDERER->sprite, NeedleSpriteMaster::GetSprite(13));
  EXPECT_EQ(n->mMainSpriteRenderer->drawSize, (engine::Vec2{3, 1}));
  EXPECT_EQ(n->ACCENT_SPRITE_RENDERER->drawSize, (engine::Vec2{3, 1}));
  EXPECT_EQ(n->OBJ_COLLIDER->GetLocalScale(), (engine::Vec3{3, 1, 1}));
  EXPECT_EQ(n->GetObject().GetLocalPosition(), (engine::Vec3{-1, 4, 0}));
  // Comparing the whole string also covers the fields that the record above leaves at their
  // defaults, and the order in which all fields are written.
  EXPECT_EQ(n->CreateCode(), code);
}

TEST_F(NeedleTest, IndexesOutsideTheSheetShowSpriteZero) {
  NeedleSpriteMaster::CheckSpriteArray();
  // Accent 15 + 10 lies beyond the 20 sprites of the sheet; main 25 too.
  Needle* n = MakeNeedle(WriteNeedleRecord({.SPRITE_INDEX = 15, .WIDTH = 1, .HEIGHT = 1}));
  // Index 15 is inside the sheet while its accent is not, so the fallback must act on each
  // renderer separately and leave the main picture alone.
  EXPECT_EQ(n->mMainSpriteRenderer->sprite, NeedleSpriteMaster::GetSprite(15));
  EXPECT_EQ(n->ACCENT_SPRITE_RENDERER->sprite, NeedleSpriteMaster::GetSprite(0));
  Needle* m = MakeNeedle(WriteNeedleRecord({.SPRITE_INDEX = 25, .WIDTH = 1, .HEIGHT = 1}));
  EXPECT_EQ(m->mMainSpriteRenderer->sprite, NeedleSpriteMaster::GetSprite(0));
}

TEST_F(NeedleTest, HandPlacedNeedleGivesItsSizeToAccentAndBox) {
  Needle* n = MakeNeedle(WriteNeedleRecord({.WIDTH = 1, .HEIGHT = 1}));
  // The record gave 1 by 1, so the 2 by 3 expected below can only have come from the main
  // renderer.
  n->mMainSpriteRenderer->drawSize = {2, 3};
  n->InitNeedle("");
  EXPECT_EQ(n->ACCENT_SPRITE_RENDERER->drawSize, (engine::Vec2{2, 3}));
  EXPECT_EQ(n->OBJ_COLLIDER->GetLocalScale(), (engine::Vec3{2, 3, 1}));
}

TEST_F(NeedleTest, AWideNeedleKillsAlongItsWholeBox) {
  MakeNeedle(WriteNeedleRecord({.POS_X = 2, .POS_Y = 2, .WIDTH = 3, .HEIGHT = 1}));
  MakeSensor(CollideChecker::NEEDLE, 4.6f, 2.4f, 0.2f, 0.2f);  // near the right end
  scene.RunTriggerStep();
  EXPECT_EQ(slime->needles, 1);
  slime->GetObject().SetLocalPosition({0.5f, 0, 0});  // just past it
  // The count is already 1 from the first step. Two more steps are run so that a hit reported one
  // step late would show up as well.
  scene.RunTriggerStep();
  scene.RunTriggerStep();
  EXPECT_EQ(slime->needles, 1);
}

}  // namespace
