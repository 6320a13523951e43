// Riding moving blocks, lifts and belts, and taking over monsters and escaping from them.
#include "engine/sprite_renderer.h"
#include "objects/base_monster.h"
#include "objects/block.h"
#include "objects/monster_general.h"
#include "play_fixture.h"
#include "play_rooms.h"
#include "world/room_controll_data.h"
#include "world/room_manager.h"

namespace {

using engine::Key;
using gwtest::Block;
using gwtest::Floor;
using gwtest::Monster;
using gwtest::Start;

struct Ride : gwtest::PlayFixture {
  gw::RoomManager* Room() { return world->GetRoomControllData().GetCurrentRoom(); }
  float RoomY() { return Room()->GetObject().GetWorldPosition().y; }
  float RoomX() { return Room()->GetObject().GetWorldPosition().x; }
};

TEST_F(Ride, AMovingBlockCarriesTheSlime) {
  // The slime drops onto a block moving 4 units right and back over 4 s: landing on it makes
  // it the block's child.
  StartStage({{Start(2, 5) + " " + Floor() + " " + Block(2, 1, 3, 3, 1, 40, 0, 4, 0, 0)}});
  Settle();
  Frames(20);
  ASSERT_FALSE(slime->mJumpFlg);
  EXPECT_NE(slime->GetObject().GetParent()->GetComponent<gw::Block>(), nullptr) << "a child of the block";
  const float x0 = SlimeWorld().x - RoomX();
  Frames(60);
  EXPECT_NEAR(SlimeWorld().x - RoomX() - x0, 2.0f, 0.3f) << "carried right at 2 units/s";
  EXPECT_NEAR(SlimeWorld().y - RoomY(), 4.0f, 1e-3f);
}

TEST_F(Ride, ALiftRisesWhileRiddenAndReturns) {
  // A lift at (5, 1) rising 6 units in 2 s; the slime drops onto it.
  StartStage({{Start(6, 4) + " " + Floor() + " " + Block(5, 5, 1, 3, 1, 20, 0, 0, 6, 0)}});
  for (int i = 0; i < 120 && !slime->GetObject().GetParent()->GetComponent<gw::Block>(); ++i) Frames(1);
  gw::Block* lift = slime->GetObject().GetParent()->GetComponent<gw::Block>();
  ASSERT_NE(lift, nullptr);
  ASSERT_EQ(lift->BLOCK_TYPE, gw::BlockTypeId::LIFT);
  Frames(130);
  EXPECT_NEAR(lift->GetPosY(), 7.0f, 1e-3f) << "at the far end";
  EXPECT_NEAR(SlimeWorld().y - RoomY(), 8.0f, 1e-3f) << "on top of it";
}

TEST_F(Ride, BeltsCarryAlongTheirSurface) {
  // A belt 8 wide under the slime running right at 0.8 / 0.99 units/s (OPTION_1 99, the
  // slowest a record can hold).
  StartStage({{Start(2, 2) + " " + Floor() + " " + Block(6, 0, 1, 8, 1, 0, 0, 99, 0, 0)}});
  Settle();
  const float x0 = SlimeWorld().x;
  Frames(120);
  EXPECT_NEAR(SlimeWorld().x - x0, 2.0f * 0.8f / 0.99f, 0.02f);
}

TEST_F(Ride, TakesOverABatAndEscapesWithAJump) {
  // A bat just right of the start, flying left and right at its height.
  StartStage({{Start(1, 1) + " " + Floor() + " " + Monster(1, 3, 1, 2, 2, 0, 0, true)}});
  Settle();
  for (int i = 0; i < 120 && !slime->mParasiteMonster; ++i) Frames(1);
  ASSERT_NE(slime->mParasiteMonster, nullptr);
  EXPECT_TRUE(slime->mParasiteMonster->IsParasited());
  EXPECT_FALSE(slime->SPRITE_PIC->GetObject().IsActiveSelf()) << "hidden inside";
  EXPECT_GT(world->mZoomCount, 0.0f) << "the camera zooms in";
  Frames(70);  // the zoom holds the play for a second
  gw::BaseMonster* bat = slime->mParasiteMonster;
  Hold(Key::Up, true);
  Frames(1);
  EXPECT_EQ(slime->mParasiteMonster, nullptr);
  EXPECT_FALSE(bat->IsParasited());
  EXPECT_TRUE(slime->mJumpFlg);
  EXPECT_TRUE(slime->mParasiteEscapeJumpFlg);
  Hold(Key::Up, false);
}

TEST_F(Ride, ACannonFiresTheSlimeOut) {
  // A slanted cannon (OPTION_1 1) facing right: blow 16 x 60 %, jump power 30 x 50 %.
  StartStage({{Start(1, 1) + " " + Floor() + " " + Monster(2, 3, 1, 0, 0, 0, 0, false, 1, 60, 50)}});
  Settle();
  Hold(Key::Right, true);
  for (int i = 0; i < 120 && !slime->mParasiteMonster; ++i) Frames(1);
  Hold(Key::Right, false);
  ASSERT_NE(slime->mParasiteMonster, nullptr);
  Frames(70);
  const float x = SlimeWorld().x;
  Hold(Key::Up, true);
  Frames(1);
  Hold(Key::Up, false);
  const gw::SlimeStatusData& st = slime->GetStatus();
  const float facing = st.mParasiteEscapeLeftFlg ? -1.0f : 1.0f;
  EXPECT_FLOAT_EQ(st.mParasiteEscapeBlowX, facing * 16.0f * 0.6f) << "towards the barrel's side";
  EXPECT_FLOAT_EQ(st.mParasiteEscapeJumpPower, 15.0f);
  EXPECT_TRUE(st.mParasiteEscapeShakeFlg);
  EXPECT_GT(world->mShakeCount, 0.0f);
  Frames(20);
  EXPECT_GT((SlimeWorld().x - x) * facing, 2.5f) << "flies at the blow speed, whatever is held";
}

}  // namespace
