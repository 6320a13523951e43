// The play's camera, the transition curtain, the pad and the star pop.
#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/system_info.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "progress/global.h"
#include "save_test_util.h"
#include "world/curtain_panel.h"
#include "core/input_data.h"
#include "world/main_camera.h"
#include "world/pad.h"
#include "world/star_effect.h"

namespace {

TEST(MainCamera, AspectFitting) {
  struct Case {
    float w, h;
    engine::Rect want;
  } cases[] = {{1080, 1920, {0, 0.078125f, 1, 0.84375f}}, {1080, 1620, {0, 0, 1, 1}}, {1536, 2048, {0, 0, 1, 1}}};
  for (const Case& c : cases) {
    const engine::Rect r = gw::MainCamera::calcAspect(2, 3, {c.w, c.h});
    EXPECT_FLOAT_EQ(r.x, c.want.x);
    EXPECT_FLOAT_EQ(r.y, c.want.y) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(r.w, c.want.w);
    EXPECT_FLOAT_EQ(r.h, c.want.h) << c.w << "x" << c.h;
  }
}

TEST(MainCamera, ZoomAndShake) {
  engine::Scene scene;
  engine::Object* o = scene.CreateObject("cam");
  o->AddComponent<engine::Camera>();
  // mCamera is not assigned here: the component has to find the Camera on its own object, which is
  // why that one is added first.
  auto* mc = o->AddComponent<gw::MainCamera>();
  mc->SetOffset(0.5f, -0.25f);
  mc->SetZoomRatio(2, 3, 0.5f);
  EXPECT_FLOAT_EQ(mc->mCamera->orthographicSize, 7.25f);
  // The offset is added to the zoom target at full strength, even at ratio 0.5: 2 + 0.5 across and
  // 3 - 0.25 up.
  EXPECT_FLOAT_EQ(o->GetLocalPosition().x, 2.5f);
  EXPECT_FLOAT_EQ(o->GetLocalPosition().y, 2.75f);
  mc->SetZoomRatio(0, 0, 0);
  EXPECT_FLOAT_EQ(mc->mCamera->orthographicSize, gw::MainCamera::MAX_SIZE);
}

// The scene owns the pieces and the panel; the fixture keeps only a plain pointer. All six pieces
// are wired, whichever kind a test picks, so that hidden pieces can be checked as well.
struct CurtainTest : ::testing::Test {
  engine::Scene scene;
  gw::CurtainPanel* c = nullptr;
  void SetUp() override {
    c = scene.CreateObject("curtain")->AddComponent<gw::CurtainPanel>();
    c->BLOCK_DOOR_LEFT = scene.CreateObject("dl");
    c->BLOCK_DOOR_RIGHT = scene.CreateObject("dr");
    c->STRIPE_LEFT = scene.CreateObject("sl");
    c->STRIPE_RIGHT = scene.CreateObject("sr");
    c->WALL_TOP = scene.CreateObject("wt");
    c->WALL_BOTTOM = scene.CreateObject("wb");
  }
};

TEST_F(CurtainTest, OnlyTheKindsPiecesShow) {
  c->ChangeType(gw::CurtainPanel::TYPE::WALL_TOP, 0);
  EXPECT_TRUE(c->WALL_TOP->IsActiveSelf());
  EXPECT_FALSE(c->WALL_BOTTOM->IsActiveSelf());
  EXPECT_FALSE(c->BLOCK_DOOR_LEFT->IsActiveSelf());
  EXPECT_FALSE(c->STRIPE_RIGHT->IsActiveSelf());
}

// The curtain's travel is finished at ratio 0.6, so 0.3 is half way (0.3 / 0.6 = 0.5) and larger
// ratios hold the closed state.
TEST_F(CurtainTest, ClosedFromSixTenthsOn) {
  struct Case {
    float ratio, scale;
  } cases[] = {{0, 0}, {0.3f, 0.5f}, {0.6f, 1}, {1, 1}};
  c->ChangeType(gw::CurtainPanel::TYPE::WALL_TOP, 0);
  for (const Case& k : cases) {
    c->UpdateCurtain(k.ratio);
    EXPECT_FLOAT_EQ(c->WALL_TOP->GetLocalScale().y, k.scale) << k.ratio;
  }
  c->ChangeType(gw::CurtainPanel::TYPE::BLOCK_DOOR, 0);
  // No UpdateCurtain call comes in between: ChangeType itself has to move the doors from where
  // they were created to their open places.
  EXPECT_FLOAT_EQ(c->BLOCK_DOOR_LEFT->GetLocalPosition().x, -160);
  EXPECT_FLOAT_EQ(c->BLOCK_DOOR_RIGHT->GetLocalPosition().x, 160);
  c->UpdateCurtain(0.3f);
  // Half of the travel is left, so each door stands at half of its 160 units.
  EXPECT_FLOAT_EQ(c->BLOCK_DOOR_LEFT->GetLocalPosition().x, -80);
  EXPECT_FLOAT_EQ(c->BLOCK_DOOR_RIGHT->GetLocalPosition().x, 80);
  c->UpdateCurtain(0.9f);  // closed: both doors tremble together within 2 units
  EXPECT_LE(std::fabs(c->BLOCK_DOOR_LEFT->GetLocalPosition().x), 2.0f);
  EXPECT_EQ(c->BLOCK_DOOR_LEFT->GetLocalPosition(), c->BLOCK_DOOR_RIGHT->GetLocalPosition());
}

struct PadTest : ::testing::Test {
  gwtest::TempDir dir;
  engine::Scene scene;
  gw::Pad* pad = nullptr;
  engine::Sprite on, off;
  void SetUp() override {
    // The temporary folder is set before Global is reset, so that whatever Global reads or writes
    // from then on stays out of the real user data.
    engine::SetUserDataDir(dir.path());
    gw::Global::ResetForTest();
    pad = scene.CreateObject("pad")->AddComponent<gw::Pad>();
    pad->IMG_BTN_LEFT = scene.CreateObject("l")->AddComponent<engine::UiImage>();
    pad->TXT_LIFE = scene.CreateObject("life")->AddComponent<engine::UiText>();
    pad->TXT_STAGE = scene.CreateObject("stage")->AddComponent<engine::UiText>();
    pad->TXT_CATEGORY = scene.CreateObject("course")->AddComponent<engine::UiText>();
    pad->SPRITE_BTN_LEFT_ON = &on;
    pad->SPRITE_BTN_LEFT_OFF = &off;
  }
  // Runs before the fixture's members are destroyed, so Global is reset while the temporary folder
  // still exists, and later tests don't inherit this test's state.
  void TearDown() override { gw::Global::ResetForTest(); }
};

TEST_F(PadTest, LifeMarksAndLabels) {
  struct Case {
    // The maximum sets how many marks there are and the current life how many of them are filled,
    // from the left. With a maximum of 0 the text is empty even though one life is left.
    int now, max;
    const char* text;
  } cases[] = {{0, 3, "○○○"}, {3, 3, "●●●"}, {2, 3, "●●○"}, {1, 0, ""}};
  for (const Case& c : cases) {
    pad->UpdateLife(c.now, c.max);
    EXPECT_EQ(pad->TXT_LIFE->text, c.text);
  }
  pad->UpdateStageName(gw::CategoryId::SHORT, 7);
  // The label depends on the language in use, so the expected text is chosen the same way and the
  // test passes under either.
  EXPECT_EQ(pad->TXT_STAGE->text, gw::Global::Instance().IsEnglish() ? "No7" : "ステージ 7");
}

// A null sprite serves as the marker here: if it is still null after UpdatePad, the image was not
// written. The pad must therefore compare the button with its state at the previous call, starting
// from released.
TEST_F(PadTest, ImageChangesOnlyWhenTheButtonChanges) {
  gw::InputData in;
  pad->IMG_BTN_LEFT->sprite = nullptr;  // what the scene set
  in.UpdateInput(false, false, false);
  pad->UpdatePad(in);
  EXPECT_EQ(pad->IMG_BTN_LEFT->sprite, nullptr);
  in.UpdateInput(true, false, false);
  pad->UpdatePad(in);
  EXPECT_EQ(pad->IMG_BTN_LEFT->sprite, &on);
  pad->IMG_BTN_LEFT->sprite = nullptr;  // held on: not rewritten
  in.UpdateInput(true, false, false);
  pad->UpdatePad(in);
  EXPECT_EQ(pad->IMG_BTN_LEFT->sprite, nullptr);
  in.UpdateInput(false, false, false);
  pad->UpdatePad(in);
  EXPECT_EQ(pad->IMG_BTN_LEFT->sprite, &off);
}

TEST(StarEffect, PopsAndVanishes) {
  engine::Scene scene;
  auto* fx = scene.CreateObject("fx")->AddComponent<gw::StarEffect>();
  engine::Object* star = scene.CreateObject("star");
  fx->SPRITE_STAR = star->AddComponent<engine::SpriteRenderer>();
  star->SetActive(false);
  fx->PlayEffect();
  EXPECT_TRUE(star->IsActiveSelf());
  // The pop lasts 0.48 in all: 0.18 played and 0.30 left.
  fx->Step(0.18f);  // 0.30 left: the peak
  EXPECT_NEAR(star->GetLocalScale().x, 2.0f, 1e-4f);
  EXPECT_NEAR(fx->SPRITE_STAR->color.a, 1.0f, 1e-4f);
  // This step overshoots the end by 0.01; the count must stop at exactly 0 rather than go
  // negative, and the star is switched off.
  fx->Step(0.31f);
  EXPECT_FALSE(star->IsActiveSelf());
  EXPECT_FLOAT_EQ(fx->mActionCount, 0.0f);
}

}  // namespace
