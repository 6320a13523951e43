// The world's rules seen through play: deaths and respawns, checkpoints and stars, the goal,
// the last life, and moving from room to room.
#include "play_fixture.h"

#include "objects/trap_general.h"
#include "world/room_controll_data.h"
#include "world/room_manager.h"
#include "world/standalone_hooks.h"
#include "world/world_hooks.h"

namespace {

using engine::Key;

const std::string kFloor = "21000e1000000";

// Records what the world asks of the menus; an interstitial can be made ready.
struct RecordingHooks : gw::WorldHooks {
  bool interstitialLoaded = false;
  int shown = 0, loads = 0, gameOvers = 0, continues = 0, results = 0;
  gw::StageResult last;
  bool IsOpenMenu() const override { return false; }
  void OpenStageDetail(gw::CategoryId::ID c, int s, int score, int deaths, float t, bool a) override {
    last = {c, s, score, deaths, t, a};
    ++results;
  }
  bool IsOpenPausePanel() const override { return false; }
  void SetStageInfo(gw::CategoryId::ID, int) override {}
  void OpenGameOver() override { ++gameOvers; }
  void OpenContinue() override { ++continues; }
  bool IsLoadedInterstitial() override { return interstitialLoaded; }
  bool ShowInterstitial() override {
    ++shown;
    return true;
  }
  void LoadInterstitial(int) override { ++loads; }
};

struct PlayWorld : gwtest::PlayFixture {
  RecordingHooks hooks;
  void Start(const std::vector<std::vector<std::string>>& rows, int sx = 0, int sy = 0) {
    StartStage(rows, sx, sy);
    world->HOOKS = &hooks;
    manager->STANDALONE_HOOKS = nullptr;
  }
  void WalkRightUntilDead(int maxFrames = 240) {
    Hold(Key::Right, true);
    for (int i = 0; i < maxFrames && slime->IsLive(); ++i) Frames(1);
    Hold(Key::Right, false);
  }
  // Presses and releases jump (a fresh press from nothing held).
  void Tap() {
    Hold(Key::Up, true);
    Frames(1);
    Hold(Key::Up, false);
    Frames(1);
  }
  gw::RoomControllData& Grid() { return world->GetRoomControllData(); }
};

TEST_F(PlayWorld, NeedleDeathAndTheRespawnWait) {
  Start({{"111 " + kFloor + " 405111"}});  // a needle at (5, 1)
  Settle();
  WalkRightUntilDead();
  ASSERT_FALSE(slime->IsLive());
  EXPECT_EQ(slime->GetStatus().mCurrentLife, 4);
  EXPECT_EQ(gw::Global::Instance().GetSystemSD().mDeathCount, 1);
  // Pressing during the first second does nothing.
  Frames(30);
  Tap();
  EXPECT_EQ(world->mState, gw::WorldManager::STATE::MAIN);
  EXPECT_FALSE(slime->IsLive());
  // Without input the respawn comes three seconds after the death.
  Frames(150);
  EXPECT_EQ(world->mState, gw::WorldManager::STATE::PRE_WARP);
  Frames(40);
  EXPECT_TRUE(slime->IsLive());
  EXPECT_NEAR(slime->GetPosX(), 1.0f, 1e-4f) << "back at the room's start";
}

TEST_F(PlayWorld, AFreshPressRespawnsAfterTheFirstSecond) {
  Start({{"111 " + kFloor + " 405111"}});
  Settle();
  WalkRightUntilDead();
  Frames(65);
  Tap();
  EXPECT_EQ(world->mState, gw::WorldManager::STATE::PRE_WARP);
}

TEST_F(PlayWorld, StarsSinceTheCheckpointAreForgottenOnRespawn) {
  // Star at (3, 1), checkpoint at (5, 1), star at (7, 1), needle at (9, 1).
  Start({{"111 " + kFloor + " 61310000 3051 61710000 409111"}});
  Settle();
  WalkRightUntilDead();
  ASSERT_FALSE(slime->IsLive());
  EXPECT_EQ(Grid().CalcGetStarNum(), 2);
  EXPECT_EQ(world->mRespawnPosX, 5);
  Frames(200);
  ASSERT_TRUE(slime->IsLive());
  EXPECT_EQ(Grid().CalcGetStarNum(), 1) << "the star behind the checkpoint is kept";
  EXPECT_NEAR(slime->GetPosX(), 5.0f, 1e-4f) << "respawned at the checkpoint";
  // The room was rebuilt: the area's star shows no more (it counts by area).
  int shown = 0;
  for (auto* t : Grid().GetCurrentRoom()->mListTrapGeneral) shown += t->GetObject().IsActiveSelf();
  EXPECT_EQ(shown, 0);
}

TEST_F(PlayWorld, TheGoalFreezesControlAndHandsOverTheScore) {
  Start({{"111 " + kFloor + " 61310000 3151"}});  // a star, then the goal flag at (5, 1)
  Settle();
  Hold(Key::Right, true);
  for (int i = 0; i < 120 && world->mState != gw::WorldManager::STATE::GOAL; ++i) Frames(1);
  ASSERT_EQ(world->mState, gw::WorldManager::STATE::GOAL);
  const float x = SlimeWorld().x;
  Frames(60);
  EXPECT_NEAR(SlimeWorld().x, x, 0.01f) << "no control during the run-out";
  EXPECT_EQ(hooks.results, 0);
  Frames(20);
  ASSERT_EQ(hooks.results, 1);
  EXPECT_EQ(hooks.last.score, 2);
  EXPECT_EQ(hooks.last.deathNum, 0);
  EXPECT_GT(hooks.last.clearTime, 0.5f);
  EXPECT_EQ(world->mState, gw::WorldManager::STATE::MAIN);
}

TEST_F(PlayWorld, TheLastLifeWithAndWithoutAnInterstitial) {
  for (bool loaded : {false, true}) {
    SCOPED_TRACE(loaded);
    hooks = RecordingHooks{};
    hooks.interstitialLoaded = loaded;
    Start({{"111 " + kFloor + " 405111"}});
    slime->GetStatus().mCurrentLife = 1;
    Settle();
    WalkRightUntilDead();
    EXPECT_EQ(slime->GetStatus().mCurrentLife, 0);
    Frames(300);
    EXPECT_FALSE(slime->IsLive()) << "no automatic respawn after the last life";
    Tap();
    EXPECT_EQ(hooks.gameOvers, loaded ? 0 : 1);
    EXPECT_EQ(hooks.continues, loaded ? 1 : 0);
    EXPECT_EQ(hooks.shown, loaded ? 1 : 0);
    EXPECT_EQ(gw::Global::Instance().GetSystemSD().mAdInterCount, loaded ? 1 : 0);
    gw::Global::ResetForTest();
  }
}

TEST_F(PlayWorld, WalkingIntoTheNextRoomScrolls) {
  // Two rooms side by side, both with a floor.
  Start({{"111 " + kFloor, "111 " + kFloor}});
  Settle();
  Hold(Key::Right, true);
  float before = SlimeWorld().x;
  for (int i = 0; i < 300 && Grid().GetCurrentAreaX() == 0; ++i) {
    before = SlimeWorld().x;
    Frames(1);
  }
  Hold(Key::Right, false);
  EXPECT_EQ(Grid().GetCurrentAreaX(), 1);
  EXPECT_GT(world->mScrollCount, 0.9f);
  const float x = SlimeWorld().x;
  EXPECT_NEAR(x, before, 0.2f) << "nothing jumps when the rooms change places";
  Frames(30);
  EXPECT_NEAR(SlimeWorld().x, x - 7.0f, 0.3f) << "the view slides the new room in";
  Frames(40);
  EXPECT_FLOAT_EQ(world->mScrollCount, 0.0f);
  EXPECT_EQ(slime->ROOM_MANAGER, Grid().GetCurrentRoom());
}

}  // namespace
