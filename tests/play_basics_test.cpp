// Scripted play on small rooms: walking, jumping, clinging, dying and the goal.
#include "play_fixture.h"

#include "play_rooms.h"
#include "world/pad.h"
#include "world/room_controll_data.h"
#include "world/room_manager.h"

namespace {

using engine::Key;

// A floor across the bottom of the room (14 x 1 plain block).
constexpr const char* kFloor = "21000e1000000";

struct PlayBasics : gwtest::PlayFixture {};

TEST_F(PlayBasics, StandsOnTheFloorWithNothingHeld) {
  StartStage({{std::string("111 ") + kFloor}});
  Settle();
  EXPECT_TRUE(slime->IsLive());
  EXPECT_FALSE(slime->mJumpFlg);
  // With no key down, both the manager's input data and the pad's cached buttons must read as
  // released.
  EXPECT_FALSE(manager->mInputData.IsHoldLeft() || manager->mInputData.IsHoldRight() ||
               manager->mInputData.IsHoldJump());
  EXPECT_FALSE(world->PAD->mCacheLeft || world->PAD->mCacheRight || world->PAD->mCacheJump);
}

}  // namespace

namespace {

using engine::Key;

// Room pieces (records of the room code).
const std::string kRoomFloor = std::string("111 ") + "21000e1000000";  // start (1, 1), floor y 0

struct Play : gwtest::PlayFixture {
  // Advances the game itself and returns the highest y seen after any of those frames. The value
  // is in world units, so callers subtract the ground height. The start value lies far below any
  // room, so the first frame replaces it.
  float PeakWhile(int frames) {
    float peak = -1e9f;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      peak = std::max(peak, SlimeWorld().y);
    }
    return peak;
  }
  // The bottom of the current room, in the world.
  float Y0() const { return world->GetRoomControllData().GetCurrentRoom()->GetObject().GetWorldPosition().y; }
};

TEST_F(Play, WalksAtItsSpeedAndStopsWhenReleased) {
  StartStage({{kRoomFloor}});
  Settle();
  const float x0 = SlimeWorld().x;
  Hold(Key::Right, true);
  Frames(30);
  Hold(Key::Right, false);
  Frames(5);
  // 30 frames of 1/60 s are 0.5 s, which at 5 units/s gives 2.5 units. One more frame of walking
  // adds about 0.08, so the tolerance of 0.1 also shows that the slime stopped almost at once in
  // the five frames after the release.
  EXPECT_NEAR(SlimeWorld().x - x0, 5.0f * 0.5f, 0.1f);  // the standard slime: 5 units/s
  EXPECT_FALSE(slime->mLeftFlg);
  Hold(Key::Left, true);
  Frames(2);
  EXPECT_TRUE(slime->mLeftFlg);
}

TEST_F(Play, JumpHeightDependsOnHowLongJumpIsHeld) {
  StartStage({{kRoomFloor}});
  Settle();
  const float ground = SlimeWorld().y;
  Hold(Key::Up, true);
  const float highPeak = PeakWhile(60) - ground;
  Hold(Key::Up, false);
  Frames(30);
  EXPECT_FALSE(slime->mJumpFlg) << "landed again";
  EXPECT_NEAR(SlimeWorld().y, ground, 1e-4f);
  // The height of a throw is v * v / (2 * g). With a jump power of 12.2 and 80 as twice a gravity
  // of 40, that is 148.84 / 80, or about 1.86 units.
  EXPECT_NEAR(highPeak, 12.2f * 12.2f / 80.0f, 0.25f);
  // A tap: the rise is cut to 2 units/s on release.
  Hold(Key::Up, true);
  Frames(3);
  Hold(Key::Up, false);
  Frames(1);
  EXPECT_FLOAT_EQ(slime->mJumpMoveY, 2.0f);
  // The slime is still rising at 2 units/s here, so the peak of the tap lies ahead and these
  // frames catch it. It must stay below half of the full jump, about 0.93 units.
  const float lowPeak = PeakWhile(40) - ground;
  EXPECT_LT(lowPeak, highPeak * 0.5f);
}

TEST_F(Play, FallingOutOfTheStageKillsAndTheFallIsCapped) {
  // No floor in two rooms on top of each other: the slime drops through the bottom.
  StartStage({{"111"}, {"171"}}, 0, 1);
  Settle();
  float slowest = 0;
  // Stops at the death or after 300 frames, which is 5 s. Falling speeds are negative, so the
  // minimum is the fastest fall, and the exact -14 below shows that the cap is both reached and
  // kept.
  for (int i = 0; i < 300 && slime->IsLive(); ++i) {
    Frames(1);
    slowest = std::min(slowest, slime->mJumpMoveY);
  }
  EXPECT_FLOAT_EQ(slowest, -14.0f);
  EXPECT_FALSE(slime->IsLive());
  EXPECT_EQ(slime->GetStatus().mCurrentLife, 4);
}

TEST_F(Play, ClimbsAWallAndHopsOntoIt) {
  // A wall 1 wide and 5 high at x 6 standing on the floor.
  StartStage({{kRoomFloor + " 2106115000000"}});
  Settle();
  Hold(Key::Right, true);
  Frames(60);
  EXPECT_EQ(slime->mLandDir, gw::Direction::RIGHT) << "clings to the wall";
  // Standing on the floor is Y0() + 1, so this asks for at least half a unit of climbing.
  EXPECT_GT(SlimeWorld().y, Y0() + 1.5f) << "and walks up it";
  // Past the top a small hop lands it on the wall's top.
  bool hopped = false;
  // mJumpFlg is also false before the hop, so the loop remembers that a hop was seen and ends only
  // when the slime has landed after it.
  for (int i = 0; i < 90 && !(hopped && !slime->mJumpFlg); ++i) {
    Frames(1);
    hopped |= slime->mJumpFlg;
  }
  Hold(Key::Right, false);
  EXPECT_TRUE(hopped);
  EXPECT_EQ(slime->mLandDir, gw::Direction::BOTTOM);
  EXPECT_FALSE(slime->mJumpFlg);
  // The wall starts at y 1 and is 5 high, so its top is at y 6.
  EXPECT_NEAR(SlimeWorld().y - Y0(), 6.0f, 1e-3f) << "stands on top of the wall";
}

TEST_F(Play, WallJumpPushesAwayFromTheWall) {
  // The same wall but 9 high, so the slime is still on its side after 70 frames instead of
  // standing on top.
  StartStage({{kRoomFloor + " 2106119000000"}});
  Settle();
  Hold(Key::Right, true);
  Frames(70);
  ASSERT_EQ(slime->mLandDir, gw::Direction::RIGHT);
  // Right is let go before the jump, so the way to the left comes from the wall jump's own push
  // and not from a key.
  Hold(Key::Right, false);
  const float x = SlimeWorld().x;
  Hold(Key::Up, true);
  Frames(1);
  EXPECT_TRUE(slime->mJumpFlg);
  EXPECT_LT(slime->mBlowMoveX, 0.0f);
  Frames(10);
  Hold(Key::Up, false);
  EXPECT_LT(SlimeWorld().x, x - 0.5f) << "pushed to the left, away from the wall";
}

TEST_F(Play, SticksToACeilingAndDropsFromIt) {
  // A ceiling at y 3 over the start.
  StartStage({{kRoomFloor + " 2100351a1000000"}});
  Settle();
  Hold(Key::Up, true);
  Frames(20);
  Hold(Key::Up, false);
  EXPECT_EQ(slime->mLandDir, gw::Direction::TOP);
  // The slime is 1 high and its position is its lower edge, so under a ceiling at y 3 it sits at y
  // 2.
  EXPECT_NEAR(SlimeWorld().y - Y0(), 2.0f, 1e-3f) << "flush under the ceiling";
  Frames(30);
  EXPECT_EQ(slime->mLandDir, gw::Direction::TOP) << "hangs on";
  Hold(Key::Up, true);
  Frames(1);
  // From a ceiling the jump key lets go with a downward speed of 2 units/s instead of a rise, and
  // the slime falls back to the floor's top at y 1.
  EXPECT_FLOAT_EQ(slime->mJumpMoveY, -2.0f);
  Hold(Key::Up, false);
  Frames(40);
  EXPECT_EQ(slime->mLandDir, gw::Direction::BOTTOM);
  EXPECT_NEAR(SlimeWorld().y - Y0(), 1.0f, 1e-3f);
}

}  // namespace

namespace {

using engine::Key;

struct Corners : gwtest::PlayFixture {
  float Y0() const { return world->GetRoomControllData().GetCurrentRoom()->GetObject().GetWorldPosition().y; }
};

TEST_F(Corners, FromAWallOntoTheCeilingButNotFromTheCeilingOntoAWall) {
  // A wall at x 6 from the floor to a ceiling at y 6 (the ceiling spans x 0-13).
  using gwtest::Block;
  // The wall covers y 1 to 6 and meets the ceiling, so there is no wall top to hop onto and the
  // climb can only go on along the ceiling.
  StartStage({{"111 " + gwtest::Floor() + " " + Block(1, 6, 1, 1, 5) + " " + Block(1, 0, 6, 14, 1)}});
  Settle();
  Hold(Key::Right, true);
  for (int i = 0; i < 240 && slime->mLandDir != gw::Direction::TOP; ++i) Frames(1);
  EXPECT_EQ(slime->mLandDir, gw::Direction::TOP) << "walked up the wall onto the ceiling";
  EXPECT_NEAR(SlimeWorld().y - Y0(), 5.0f, 1e-3f) << "hanging under the ceiling";
  // Hanging from the ceiling, walking back into the wall does not attach to it.
  Hold(Key::Right, false);
  // Ten frames away from the wall and then sixty back towards it, more than enough to reach it
  // again and press against it.
  Hold(Key::Left, true);
  Frames(10);
  Hold(Key::Left, false);
  Hold(Key::Right, true);
  Frames(60);
  EXPECT_EQ(slime->mLandDir, gw::Direction::TOP);
  EXPECT_LT(SlimeWorld().x, world->GetRoomControllData().GetCurrentRoom()->GetObject().GetWorldPosition().x + 6.0f)
      << "stopped by the wall, still on the ceiling";
}

}  // namespace

namespace {

using engine::Key;

struct SlimeRules : gwtest::PlayFixture {};

TEST_F(SlimeRules, BothDirectionsHeldNeitherWalksNorTurns) {
  StartStage({{"111 " + gwtest::Floor()}});
  Settle();
  const float x = SlimeWorld().x;
  // Only a change of facing matters, so the side it has at the start is kept for comparison. Both
  // keys go down before the next frame, so the game sees no frame with just one of them held.
  const bool facing = slime->mLeftFlg;
  Hold(Key::Left, true);
  Hold(Key::Right, true);
  Frames(30);
  EXPECT_FLOAT_EQ(SlimeWorld().x, x);
  EXPECT_EQ(slime->mLeftFlg, facing);
}

TEST_F(SlimeRules, LandingSquashesWithOneSoundAndWalkingCycles) {
  StartStage({{"111 " + gwtest::Floor()}});
  Settle();
  Hold(Key::Up, true);
  // mJumpFlg is also false before the jump begins, so the squash count is needed to recognise the
  // landing. The loop stops on the landing frame itself, where the sound count still holds its
  // full interval.
  for (int i = 0; i < 60 && !(slime->mJumpFlg == false && slime->mPityonCount > 0); ++i) Frames(1);
  Hold(Key::Up, false);
  ASSERT_GT(slime->mPityonCount, 0.2f) << "landed";
  EXPECT_FLOAT_EQ(slime->mJumpSoundCount, gw::UnitSlime::JUMP_SOUND_INTERVAL) << "the landing sound played";
  std::vector<int> frames;
  // Repeats in a row are dropped, so the order of pictures is checked without regard to how long
  // each one stays. The current picture is taken before stepping, so the landing frame counts too.
  for (int i = 0; i < 20; ++i) {
    if (frames.empty() || frames.back() != slime->mPicIndex) frames.push_back(slime->mPicIndex);
    Frames(1);
  }
  EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 4), (std::vector<int>{8, 9, 1, 10}));
  Hold(Key::Right, true);
  frames.clear();
  // Here the step comes first, so the picture from before the walk is left out and the list begins
  // with the first walking one.
  for (int i = 0; i < 18; ++i) {
    Frames(1);
    if (frames.empty() || frames.back() != slime->mPicIndex) frames.push_back(slime->mPicIndex);
  }
  EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 4), (std::vector<int>{5, 6, 7, 1}));
}

TEST(SlimeStatus, KindsOutsideTheTableFallBack) {
  gw::SlimeStatusData st;
  st.InitSlimeStatusData(static_cast<gw::SlimeId::ID>(42));
  EXPECT_EQ(st.mMaxLife, 1);
  EXPECT_FLOAT_EQ(st.mMoveSpeed, 3.8f);
  EXPECT_FLOAT_EQ(st.mJumpPower, 10.7f);
  EXPECT_FLOAT_EQ(st.mParasiteEscapeJumpPower, 10.7f);
  EXPECT_EQ(gw::SlimeId::GetFilePath(static_cast<gw::SlimeId::ID>(42)), "Sprites/Slime/Zero");
  // Fills the same object again, so the standard values must replace the fallback ones. The
  // walking and jumping tests above build on these two numbers.
  st.InitSlimeStatusData(gw::SlimeId::STANDARD);
  EXPECT_FLOAT_EQ(st.mMoveSpeed, 5.0f);
  EXPECT_FLOAT_EQ(st.mJumpPower, 12.2f);
}

}  // namespace
