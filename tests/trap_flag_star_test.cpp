// Flags (raising, lowering, records) and star traps (twinkle, facing, records).
#include <gtest/gtest.h>

#include "engine/sprite_renderer.h"
#include "objects/trap_sprite_master.h"
#include "stage_object_fixture.h"

using namespace gw;
using namespace gw::test;

namespace {

// Drives flags and star traps directly through their init, update and code methods, then checks
// the fields, sprites and transforms they leave. The tests build an object from a record string
// with MakeFlag or MakeTrap, step it with explicit time deltas where movement matters, and compare
// the text CreateCode gives back with what went in. ClothY reads the local height of the flag's
// cloth, 0 when lowered and 1 when raised, so the flag tests can follow its travel.
struct TrapTest : StageObjectTest {
  static float ClothY(const TrapFlag* f) { return f->SPRITE_FLAG->GetObject().GetLocalPosition().y; }
};

TEST_F(TrapTest, FlagRecordLowersTheFlagAndPicksItsPictures) {
  TrapFlag* f = MakeFlag("");
  // Raised beforehand, so the false below shows that a non-empty record lowers the flag.
  f->FLAG_ON = true;
  f->InitTrapFlag("31c1");
  EXPECT_TRUE(f->FLG1_GOAL);
  EXPECT_FALSE(f->FLAG_ON);
  EXPECT_EQ(f->GetObject().GetLocalPosition(), (engine::Vec3{12, 1, 0}));
  EXPECT_FLOAT_EQ(ClothY(f), 0);
  EXPECT_EQ(f->SPRITE_FLAG->sprite, f->PIC_GOAL_FLAG);
  EXPECT_EQ(f->SPRITE_POLE->sprite, f->PIC_GOAL_POLE);
  EXPECT_EQ(f->CreateCode(), "31c1");

  // Reserved flags survive; a checkpoint shows the checkpoint pictures.
  TrapFlagRecord check{.FLG3_YOYAKU = true, .FLG6_YOYAKU = true, .POS_X = -3, .POS_Y = 7};
  TrapFlag* c = MakeFlag(WriteTrapFlagRecord(check));
  EXPECT_EQ(c->SPRITE_FLAG->sprite, c->PIC_CHECK_FLAG);
  // If both kinds shared one picture, the check above would prove nothing.
  EXPECT_NE(c->PIC_CHECK_FLAG, c->PIC_GOAL_FLAG);
  EXPECT_EQ(ReadTrapFlagRecord(c->CreateCode()), check);
}

TEST_F(TrapTest, FlagFromEmptyCodeKeepsWhatTheTemplateSays) {
  TrapFlag* f = MakeFlag("");
  f->FLG1_GOAL = true;
  f->FLAG_ON = true;
  // With no record, the goal and raised state set above stay, and the cloth stands at the top
  // without an update.
  f->InitTrapFlag("");
  EXPECT_TRUE(f->FLAG_ON);
  EXPECT_FLOAT_EQ(ClothY(f), 1);
  EXPECT_EQ(f->SPRITE_FLAG->sprite, f->PIC_GOAL_FLAG);
}

TEST_F(TrapTest, FlagMovesOverHalfASecondAndSnapsOnInitFlagState) {
  TrapFlag* f = MakeFlag("3012");
  f->InitFlagState(true);
  EXPECT_FLOAT_EQ(ClothY(f), 1);
  f->InitFlagState(false);
  EXPECT_FLOAT_EQ(ClothY(f), 0);

  f->FLAG_ON = true;
  // Full travel takes 0.5 s, so 0.125 s lifts the cloth by a quarter.
  f->UpdateTrapFlag(0.125f);
  EXPECT_FLOAT_EQ(ClothY(f), 0.25f);
  f->FLAG_ON = false;  // a change of target turns it round where it is
  // An eighth of the travel, taken from where the cloth stands: 0.25 - 0.125 = 0.125.
  f->UpdateTrapFlag(0.0625f);
  EXPECT_FLOAT_EQ(ClothY(f), 0.125f);
  f->FLAG_ON = true;
  f->UpdateTrapFlag(0.7f);  // a long frame stops at the top
  EXPECT_FLOAT_EQ(ClothY(f), 1);
  f->UpdateTrapFlag(0.1f);
  // The count is held at the 0.5 s travel time, so extra time spent at the top does not delay the
  // next lowering.
  EXPECT_FLOAT_EQ(f->mFlagMoveCount, 0.5f);
  f->FLAG_ON = false;
  f->UpdateTrapFlag(0.7f);
  EXPECT_FLOAT_EQ(ClothY(f), 0);
}

TEST_F(TrapTest, StarTwinklesRestingOnFrameZero) {
  TrapGeneral* star = MakeTrap("61690000");
  EXPECT_EQ(star->GetObject().GetLocalPosition(), (engine::Vec3{6, 9, 0}));
  EXPECT_FALSE(star->SPRITE_ACCENT->GetObject().IsActiveSelf());
  EXPECT_EQ(star->COLLIDER->GetTag(), "Trap");
  std::vector<int> frames;
  for (int i = 0; i < 75; ++i) {  // 1.5 s in steps of 1/50 s
    star->UpdateTrap(0.02f);
    // Records a picture when it changes, so the list shows their order and not how long they stay.
    if (frames.empty() || frames.back() != star->mPicIndex) frames.push_back(star->mPicIndex);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
  EXPECT_EQ(star->SPRITE_PIC->sprite, TrapSpriteMaster::GetSprite(TrapId::STAR, 0));
  // Frames the sheet does not have show sprite 0.
  EXPECT_EQ(TrapSpriteMaster::GetSprite(TrapId::STAR, 6), TrapSpriteMaster::GetSprite(TrapId::STAR, 0));
  EXPECT_EQ(TrapSpriteMaster::GetSprite(TrapId::STAR, -1), TrapSpriteMaster::GetSprite(TrapId::STAR, 0));
}

TEST_F(TrapTest, StarRestsOneSecondThenFlashesFrameByFrame) {
  TrapGeneral* star = MakeTrap("61000000");
  star->UpdateTrap(0.99f);
  EXPECT_EQ(star->mPicIndex, 0);
  star->UpdateTrap(0.5f);  // leftover time is dropped: one frame per update
  EXPECT_EQ(star->mPicIndex, 1);
  // The 0.49 s beyond the one second rest is not carried over; the timer holds a fresh 0.02 s.
  EXPECT_FLOAT_EQ(star->mTmpValue1, 0.02f);
}

TEST_F(TrapTest, OtherTrapKindsStandStillAndFacingMirrorsTheBody) {
  const TrapRecord record{.TRAP_ID = 0, .POS_X = 2, .POS_Y = -1, .FLG1_LEFT_START = true, .FLG4_YOYAKU = true,
                          .OPTION_1 = 7, .OPTION_2 = 8, .OPTION_3 = 9};
  TrapGeneral* t = MakeTrap(WriteTrapRecord(record));
  EXPECT_TRUE(t->IsLeft());
  EXPECT_FLOAT_EQ(t->BODY_GROUP->GetLocalScale().x, -1);
  // A value other than 0 exposes both an unwanted advance and an unwanted reset.
  t->mPicIndex = 3;
  t->UpdateTrap(5);
  EXPECT_EQ(t->mPicIndex, 3);
  EXPECT_EQ(ReadTrapRecord(t->CreateCode()), record);
  t->SetLeftFlg(false, false);
  EXPECT_FLOAT_EQ(t->BODY_GROUP->GetLocalScale().x, 1);
}

}  // namespace
