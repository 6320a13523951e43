// The small interface effects: the pop-in on activation (delay, length, curves, restart),
// the pressed-button content and the flip-book frame choice.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene.h"
#include "ui/button_content_slider.h"
#include "ui/obj_anime.h"
#include "ui/on_enable_effector.h"

namespace {

using gw::OnEnableEffector;

// Steps small interface components with hand-picked time deltas and checks the scale, position or
// active state they leave. PopIn serves the scale effect: it adds the component to an active
// object and then sets its fields, so the effect has to honour values assigned after it was added,
// and Step runs one scene update and returns the resulting scale. The button and flip-book tests
// build scenes of their own and call the component methods directly, while the frame choice is
// checked as a plain function of its arguments.
struct PopIn {
  engine::Scene scene;
  engine::Object* obj = nullptr;
  OnEnableEffector* fx = nullptr;

  // Made the way the scene layouts make it: added to an active object, then set up.
  PopIn(OnEnableEffector::TYPE type, float base, float delay, float action) {
    obj = scene.CreateObject("Board");
    // The two axes differ from one another and from 1, so an axis the effect leaves alone can be
    // told from one it scales.
    obj->SetLocalScale({0.5f, 0.7f, 1});
    fx = obj->AddComponent<OnEnableEffector>();
    fx->EFFECT_TYPE = type;
    fx->BASE_SCALE = base;
    fx->DELAY_TIME = delay;
    fx->ACTION_TIME = action;
  }
  engine::Vec3 Step(float dt) {
    scene.UpdateComponents(dt);
    return obj->GetLocalScale();
  }
};

TEST(OnEnableEffectorTest, WaitsForTheDelayThenGrowsForTheActionTime) {
  PopIn p(OnEnableEffector::SCALE_XY, 2.0f, 0.2f, 0.3f);
  EXPECT_FLOAT_EQ(p.Step(0.1f).x, 0);  // 0.1 s
  EXPECT_FLOAT_EQ(p.Step(0.1f).x, 0);  // 0.2 s: the delay is over
  // 0.1 s of the 0.3 s growth has passed, a third of the way to the base scale of 2.
  EXPECT_NEAR(p.Step(0.1f).x, 2.0f / 3, 1e-5);
  EXPECT_NEAR(p.Step(0.1f).y, 4.0f / 3, 1e-5);
  const engine::Vec3 end = p.Step(0.1f);  // 0.5 s
  EXPECT_FLOAT_EQ(end.x, 2.0f);
  EXPECT_FLOAT_EQ(end.y, 2.0f);
  // GetActionTime gives the growth time still to run, not the time elapsed.
  EXPECT_NEAR(p.fx->GetActionTime(), 0, 1e-6);
  EXPECT_FLOAT_EQ(p.Step(0.1f).x, 2.0f) << "finished: nothing changes any more";
}

TEST(OnEnableEffectorTest, ReactivationStartsAgainFromZero) {
  PopIn p(OnEnableEffector::SCALE_XY, 1.0f, 0.0f, 1.0f);
  p.Step(0.5f);
  EXPECT_NEAR(p.obj->GetLocalScale().x, 0.5f, 1e-6);
  p.obj->SetActive(false);
  p.obj->SetActive(true);
  // The scale is 0 as soon as SetActive returns, before an update, so the element cannot show at
  // its old size first.
  EXPECT_FLOAT_EQ(p.obj->GetLocalScale().x, 0);
  EXPECT_FLOAT_EQ(p.fx->GetActionTime(), 1.0f);
  EXPECT_NEAR(p.Step(0.25f).x, 0.25f, 1e-6);
}

TEST(OnEnableEffectorTest, EachTypeScalesItsOwnComponents) {
  struct Case {
    OnEnableEffector::TYPE type;
    float midX, midY;  // after half the time, from a resting scale of (0.5, 0.7)
  };
  // Taken from the curve itself, so this case tests that the type uses the curve; its shape has a
  // test of its own.
  const float nyonHalf = OnEnableEffector::NyonCurve(0.5f);
  const Case cases[] = {
      {OnEnableEffector::SCALE_X, 0.5f, 0.7f},
      {OnEnableEffector::SCALE_Y, 0.5f, 0.5f},
      {OnEnableEffector::SCALE_XY, 0.5f, 0.5f},
      {OnEnableEffector::SCALE_XY_NYON, nyonHalf, nyonHalf},
      {OnEnableEffector::ZERO, 0.5f, 0.7f},
  };
  for (const Case& c : cases) {
    PopIn p(c.type, 1.0f, 0.0f, 1.0f);
    const engine::Vec3 mid = p.Step(0.5f);
    EXPECT_NEAR(mid.x, c.midX, 1e-6) << "type " << c.type;
    EXPECT_NEAR(mid.y, c.midY, 1e-6) << "type " << c.type;
    const engine::Vec3 end = p.Step(0.5f);
    // An axis the type does not drive keeps its resting 0.5 or 0.7 to the end, and ZERO drives
    // neither.
    const bool scalesX = c.type != OnEnableEffector::SCALE_Y && c.type != OnEnableEffector::ZERO;
    const bool scalesY = c.type != OnEnableEffector::SCALE_X && c.type != OnEnableEffector::ZERO;
    // Compared exactly, because the finished scale must be the base scale and not a value close to
    // it.
    EXPECT_EQ(end.x, scalesX ? 1.0f : 0.5f) << "type " << c.type;
    EXPECT_EQ(end.y, scalesY ? 1.0f : 0.7f) << "type " << c.type;
  }
}

TEST(OnEnableEffectorTest, SpringyCurveOvershootsAndEndsExactlyAtOne) {
  EXPECT_EQ(OnEnableEffector::NyonCurve(0), 0.0f);
  EXPECT_EQ(OnEnableEffector::NyonCurve(1), 1.0f);
  float peak = 0, peakAt = 0;
  // Steps of 0.01 are fine enough for the 0.02 tolerance on the position of the peak.
  for (int i = 0; i <= 100; ++i) {
    const float v = OnEnableEffector::NyonCurve(i / 100.0f);
    if (v > peak) peak = v, peakAt = i / 100.0f;
  }
  EXPECT_NEAR(peak, 1.07f, 0.01f);
  EXPECT_NEAR(peakAt, 0.79f, 0.02f);

  PopIn p(OnEnableEffector::SCALE_XY_NYON, 1.5f, 0.0f, 0.7f);
  // One second of frames outlasts the 0.7 s action. Sums of 1/60 need not hit 0.7 exactly in
  // floats, so the exact 1.5 below requires the effect to settle on its end value.
  for (int i = 0; i < 60; ++i) p.Step(1.0f / 60);
  EXPECT_EQ(p.obj->GetLocalScale().x, 1.5f);
}

TEST(OnEnableEffectorTest, AnEffectWithoutLengthShowsTheElementAtOnce) {
  PopIn p(OnEnableEffector::SCALE_XY, 1.0f, 0.0f, 0.0f);
  // With a length of 0 there is no progress to divide out, so the first step has to give the full
  // scale.
  const engine::Vec3 s = p.Step(0.1f);
  EXPECT_EQ(s.x, 1.0f);
  EXPECT_EQ(s.y, 1.0f);
}

TEST(ButtonContentSliderTest, ContentSitsLowerWhileHeld) {
  engine::Scene scene;
  engine::Object* button = scene.CreateObject("Button");
  engine::Object* content = scene.CreateObject("Content", button);
  content->SetLocalPosition({4, 3, 0});
  auto* slider = button->AddComponent<gw::ButtonContentSlider>();
  slider->CONTENT = content;
  // An offset added to the resting height: 3 - 2 = 1, with x left at 4.
  slider->SLIDE_VALUE = -2;
  scene.UpdateComponents(0);
  slider->ButtonDown();
  EXPECT_EQ(content->GetLocalPosition(), (engine::Vec3{4, 1, 0}));
  slider->ButtonDown();  // a second press does not push further
  EXPECT_EQ(content->GetLocalPosition(), (engine::Vec3{4, 1, 0}));
  // One release undoes both presses, because the content returns to its resting height.
  slider->ButtonUp();
  EXPECT_EQ(content->GetLocalPosition(), (engine::Vec3{4, 3, 0}));
}

TEST(ObjAnimeTest, FrameIsTheNearestIntegerWithHalvesToEven) {
  struct Case {
    float count;
    int frame;
  };
  // Four frames over one second.
  const Case cases[] = {
      {1.0f, 0},    // 4: past the last frame, frame 0 covers the wrap
      {0.875f, 0},  // 3.5 rounds to 4
      {0.7f, 3},    // 2.8
      {0.625f, 2},  // 2.5 rounds to 2
      {0.375f, 2},  // 1.5 rounds to 2
      {0.3f, 1},    // 1.2
      {0.125f, 0},  // 0.5 rounds to 0
      {0.0f, 0},
  };
  // The frame is frames * count / cycle, rounded, and a result equal to the number of frames
  // becomes 0. For 0.7 that is 2.8, so frame 3; for 0.875 it is 3.5, which rounds to 4 and so
  // gives 0.
  for (const Case& c : cases) EXPECT_EQ(gw::ObjAnime::FrameIndex(4, c.count, 1.0f), c.frame) << c.count;
  // An empty list gives 0 too, which is not a valid index into it.
  EXPECT_EQ(gw::ObjAnime::FrameIndex(0, 0.5f, 1.0f), 0);
  EXPECT_EQ(gw::ObjAnime::FrameIndex(4, 0.5f, 0.0f), 0) << "no cycle length";
}

TEST(ObjAnimeTest, ShowsOneFrameAtATimeFromTheLastToTheFirst) {
  engine::Scene scene;
  auto* anime = scene.CreateObject("Logo")->AddComponent<gw::ObjAnime>();
  std::vector<engine::Object*> frames;
  for (int i = 0; i < 4; ++i) frames.push_back(scene.CreateObject("Frame"));
  anime->LIST_OBJ = frames;
  anime->InitObjAnime(1.0f);
  // Collects all active frames, so two shown at once fail the comparison as well as a wrong one.
  auto shown = [&] {
    std::vector<int> on;
    for (int i = 0; i < 4; ++i)
      if (frames[i]->IsActiveSelf()) on.push_back(i);
    return on;
  };
  const float steps[] = {0.25f, 0.25f, 0.25f, 0.25f, 0.25f};
  const int expected[] = {3, 2, 1, 0, 3};  // the fourth step wraps the count back to 1 s
  for (int i = 0; i < 5; ++i) {
    // The count runs down from 1 s: the first step leaves 0.75, and 4 * 0.75 picks frame 3.
    anime->UpdateObjAnime(steps[i]);
    EXPECT_EQ(shown(), std::vector<int>{expected[i]}) << "step " << i;
  }
  EXPECT_FLOAT_EQ(anime->GetActionCount(), 0.75f);
}

}  // namespace
