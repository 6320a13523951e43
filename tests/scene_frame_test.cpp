// The scene drivers: the second tick, the back key, the pre-title fade, and the game scene's
// input reading.
#include <gtest/gtest.h>

#include "core/game_materials.h"
#include "engine/app.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/sdl/headless_platform.h"
#include "engine/system_info.h"
#include "engine/ui_image.h"
#include "progress/color_set_master.h"
#include "progress/global.h"
#include "progress/my_color_util.h"
#include "save_test_util.h"
#include "scenes/base_scene_manager.h"
#include "scenes/game_scene_manager.h"
#include "scenes/pre_title_scene_manager.h"

namespace {

using engine::Input;
using engine::Key;

// Counts the calls of the three hooks that BaseSceneManager offers its scenes, so the tests can
// see when the base class decides to call them.
class Counting : public engine::ComponentOf<Counting, gw::BaseSceneManager> {
 public:
  int ticks = 0, backs = 0, starts = 0;

 protected:
  void SubStart() override { ++starts; }
  void SubUpdateBySec() override { ++ticks; }
  void SubBackKeyAction() override { ++backs; }
};

// Input state and Global outlive a single test, so both are cleared on each side of it: a key left
// down or play time already counted would change the next result.
struct SceneFrameTest : ::testing::Test {
  gwtest::TempDir dir;
  void SetUp() override {
    engine::SetUserDataDir(dir.path());
    gw::Global::ResetForTest();
    Input::State() = engine::InputState{};
  }
  void TearDown() override {
    gw::Global::ResetForTest();
    Input::State() = engine::InputState{};
  }
};

TEST_F(SceneFrameTest, TickOncePerSecondAndNotOnLongFramesTwice) {
  engine::Scene scene;
  auto* m = scene.CreateObject("m")->AddComponent<Counting>();
  scene.UpdateComponents(0.0f);  // Start, with its start-up tick; the frame step runs too
  EXPECT_EQ(m->starts, 1);
  EXPECT_EQ(m->ticks, 1);
  EXPECT_EQ(gw::Global::Instance().GetSystemSD().mTotalPlayTime, 0) << "the start-up tick is not play time";
  // 0.25 is exact in binary, so four steps add up to exactly one second. Ten steps of 0.1 could
  // miss the border through rounding.
  for (int i = 0; i < 4; ++i) m->FrameStep(0.25f);  // exactly 1.0
  EXPECT_EQ(m->ticks, 2);
  EXPECT_FLOAT_EQ(m->mTimeMeter, 0.0f);
  m->FrameStep(2.5f);
  EXPECT_EQ(m->ticks, 3) << "a long frame gives a single tick";
  EXPECT_FLOAT_EQ(m->mTimeMeter, 0.0f) << "the remainder is dropped";
  // Play time counts ticks and not elapsed time: 3.5 seconds went by in the steps above, but they
  // gave two ticks after the start-up one.
  EXPECT_EQ(gw::Global::Instance().GetSystemSD().mTotalPlayTime, 2);
}

TEST_F(SceneFrameTest, BackKeyGivesOneEventPerPress) {
  engine::Scene scene;
  auto* m = scene.CreateObject("m")->AddComponent<Counting>();
  scene.UpdateComponents(0.0f);
  auto& held = Input::State().held;
  held[static_cast<int>(Key::Escape)] = true;
  for (int i = 0; i < 10; ++i) m->FrameStep(0.016f);
  EXPECT_EQ(m->backs, 1);
  held[static_cast<int>(Key::Escape)] = false;
  // The release needs a frame of its own. The manager sees keys only when a frame runs, so without
  // this step the next press would look like the old one still held.
  m->FrameStep(0.016f);
  held[static_cast<int>(Key::Escape)] = true;
  m->FrameStep(0.016f);
  EXPECT_EQ(m->backs, 2);
}

TEST_F(SceneFrameTest, PreTitleWaitsForTheSplashThenFadesAndLoads) {
  engine::Scene scene;
  auto* mgr = scene.CreateObject("m")->AddComponent<gw::PreTitleSceneManager>();
  auto* cover = scene.CreateObject("cover")->AddComponent<engine::UiImage>();
  mgr->IMG_SCREEN_FRONT = cover;
  // The second argument says whether the splash is over. Fifty seconds pass here without it, and
  // the curtain must not move.
  for (int i = 0; i < 100; ++i) mgr->FadeStep(0.5f, false);
  EXPECT_FLOAT_EQ(mgr->mCurtainOpenCount, 1.0f);
  // The cover's alpha follows the count, which falls by the frame time: 1 - 0.25 = 0.75. The next
  // step of 0.8 is more than what is left and must stop at 0, not at -0.05.
  mgr->FadeStep(0.25f, true);
  EXPECT_FLOAT_EQ(cover->color.a, 0.75f);
  mgr->FadeStep(0.8f, true);
  EXPECT_FLOAT_EQ(mgr->mCurtainOpenCount, 0.0f);
  EXPECT_FLOAT_EQ(cover->color.a, 0.0f);
}

TEST_F(SceneFrameTest, SavedColourSetIsAppliedAtStart) {
  for (bool original : {false, true}) {
    gw::Global::ResetForTest();
    auto& sd = gw::Global::Instance().GetSystemSD();
    sd.SetColorSet(original ? gw::ColorSetId::ORIGINAL : gw::ColorSetId::FIRE);
    // Set in both rounds, so the FIRE round also shows that the player's own colour is ignored
    // unless ORIGINAL is chosen.
    sd.mMyColorBack = 1010020030;
    engine::Scene scene;
    auto* mgr = scene.CreateObject("m")->AddComponent<gw::PreTitleSceneManager>();
    // The materials have to be in place before UpdateComponents, since the saved colours are
    // applied when the component starts.
    mgr->OBJ_MATERIAL_BACK = gw::GameMaterials::ObjBack();
    mgr->UI_MATERIAL_BACK = gw::GameMaterials::UiBack();
    mgr->COLLIDER_MATERIAL_R = gw::GameMaterials::ColliderR();
    scene.UpdateComponents(0.0f);
    const int want = original ? 1010020030 : gw::ColorSetMaster::GetColorSetData(gw::ColorSetId::FIRE).mBackColorValue;
    // Comparing the packed integers avoids a tolerance for each float channel.
    EXPECT_EQ(gw::MyColorUtil::CreateColorValue(gw::GameMaterials::UiBack()->color), want);
    EXPECT_EQ(gw::MyColorUtil::CreateColorValue(gw::GameMaterials::ObjBack()->color), want);
    EXPECT_FLOAT_EQ(gw::GameMaterials::ColliderR()->color.a, 0.0f);
  }
}

// The game scene controller reads touches through a camera at rest: 14 units across a
// 2:3 screen of 616 x 924 pixels (44 pixels per unit, world x 0 at pixel 308).
struct GameInputTest : SceneFrameTest {
  engine::sdl::HeadlessPlatform platform{616, 924};
  std::unique_ptr<engine::App> app;
  gw::GameSceneManager* mgr = nullptr;
  void SetUp() override {
    SceneFrameTest::SetUp();
    app = std::make_unique<engine::App>(platform);
    engine::Scene& scene = app->GetScene();
    auto* cam = scene.CreateObject("cam")->AddComponent<engine::Camera>();
    // The orthographic size is half the visible height, so the camera shows 21 units over 924
    // pixels, or 44 pixels per unit, and 616 / 44 = 14 units across.
    cam->orthographicSize = 10.5f;
    mgr = scene.CreateObject("gsm")->AddComponent<gw::GameSceneManager>();
    mgr->MAIN_CAMERA = cam;
    scene.UpdateComponents(0.0f);
  }
  // Replaces all touches with one resting finger per x; an empty list lifts every finger. World x
  // -5 becomes pixel 308 - 220 = 88. The height is fixed, as these tests vary only x.
  void TouchAtWorldX(std::initializer_list<float> xs) {
    auto& touches = Input::State().touches;
    touches.clear();
    int id = 0;
    for (float x : xs) touches.push_back({id++, {308.0f + x * 44.0f, 400.0f}, engine::Touch::Phase::Stationary});
  }
  void Frame(float dt) { mgr->FrameStep(dt); }
};

TEST_F(GameInputTest, ZoneBordersBelongToTheMiddle) {
  struct Case {
    float x;
    bool left, right, jump;
  } cases[] = {{-5.0f, true, false, false}, {-2.31f, true, false, false}, {-2.3f, false, true, false},
               {0.0f, false, true, false},  {2.3f, false, true, false},   {2.31f, false, false, true}};
  for (const Case& c : cases) {
    // Zone 0 holds left, zone 1 in the middle holds right and zone 2 holds jump. Both borders,
    // -2.3 and 2.3, count as the middle. The exact border values are tested here, without the
    // camera's rounding.
    EXPECT_EQ(gw::GameSceneManager::ZoneOfWorldX(c.x), c.left ? 0 : c.right ? 1 : 2) << c.x;
    // Through the camera a point a hair inside the border, since pixels are not exact.
    TouchAtWorldX({c.x == -2.3f ? -2.29f : c.x == 2.3f ? 2.29f : c.x});
    Frame(1.0f / 60);
    EXPECT_EQ(mgr->mInputData.IsHoldLeft(), c.left) << c.x;
    EXPECT_EQ(mgr->mInputData.IsHoldRight(), c.right) << c.x;
    EXPECT_EQ(mgr->mInputData.IsHoldJump(), c.jump) << c.x;
  }
}

TEST_F(GameInputTest, TwoFingersHoldTwoButtons) {
  TouchAtWorldX({-5.0f, 5.0f});
  Frame(1.0f / 60);
  EXPECT_TRUE(mgr->mInputData.IsHoldLeft());
  EXPECT_TRUE(mgr->mInputData.IsHoldJump());
  EXPECT_FALSE(mgr->mInputData.IsHoldRight());
}

TEST_F(GameInputTest, LongFramesAreSkippedAndKeepTheRecord) {
  TouchAtWorldX({5.0f});
  // 0.0625 is 1/16 and exact in binary, so this frame meets the limit without a rounding error
  // deciding the result.
  Frame(0.0625f);  // exactly the limit: processed
  EXPECT_TRUE(mgr->mInputData.IsDownJump());
  TouchAtWorldX({});
  Frame(0.07f);  // skipped: nothing read
  EXPECT_TRUE(mgr->mInputData.IsHoldJump());
  EXPECT_TRUE(mgr->mInputData.IsDownJump());
  // The skipped frame left jump recorded as held, so this frame still finds the change and reports
  // the release. Had the long frame cleared the record, the release would be lost.
  Frame(0.016f);
  EXPECT_FALSE(mgr->mInputData.IsHoldJump());
  EXPECT_TRUE(mgr->mInputData.IsUpJump());
}

TEST_F(GameInputTest, KeysAndControllerCountLikeTheZones) {
  auto& held = Input::State().held;
  // No finger is down here, so the held buttons come from the key and the controller alone, and
  // the two devices add up within one frame.
  held[static_cast<int>(Key::Z)] = true;
  held[static_cast<int>(Key::PadA)] = true;
  Frame(1.0f / 60);
  EXPECT_TRUE(mgr->mInputData.IsHoldLeft());
  EXPECT_TRUE(mgr->mInputData.IsHoldJump());
  EXPECT_FALSE(mgr->mInputData.IsHoldRight());
}

TEST(InputData, PressReleaseAndRespawnQuestions) {
  gw::InputData in;
  in.UpdateInput(false, false, true);
  EXPECT_TRUE(in.IsDownJump());
  EXPECT_TRUE(in.IsRespawnInput());
  in.UpdateInput(false, false, true);
  EXPECT_TRUE(in.IsHoldJump());
  EXPECT_FALSE(in.IsDownJump()) << "down lasts exactly one frame";
  // The new press is left while jump stays down. A respawn needs a fresh press of jump, so a
  // player who is still holding it does not respawn by accident.
  in.UpdateInput(true, false, true);
  EXPECT_TRUE(in.IsDownLeft());
  EXPECT_FALSE(in.IsRespawnInput()) << "jump was already held";
  in.UpdateInput(false, false, false);
  EXPECT_TRUE(in.IsUpLeft());
  EXPECT_TRUE(in.IsUpJump());
  // The last update left both releases set, so this also shows that the one-frame flags are
  // cleared along with the held ones.
  in.InitInputData();
  EXPECT_FALSE(in.IsHoldLeft() || in.IsHoldRight() || in.IsHoldJump() || in.IsUpJump());
}

}  // namespace
