// The interface events keep the focus and the buttons under each finger as references that
// know when their target is gone: a scene load or a destroyed object leaves nothing dangling,
// whatever keys and fingers are held at the time.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/canvas.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/sdl/headless_platform.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/weak_ref.h"

namespace {

using engine::Key;

std::vector<std::string> gClicks;

// Records its clicks; the one named in `loads` asks for another scene when clicked.
class ClickProbe : public engine::ComponentOf<ClickProbe> {
 public:
  std::string name;
  std::string loads;
  void Click() {
    gClicks.push_back(name);
    if (!loads.empty()) GetObject().GetScene().RequestLoadScene(loads);
  }
};

engine::UiButton* AddButton(engine::Scene& scene, engine::Object* canvas, const std::string& name, float x,
                            const std::string& loads = "") {
  engine::Object* o = scene.CreateObject(name, canvas);
  o->SetLocalPosition({x, 0, 0});
  o->AddComponent<engine::UiImage>()->size = {40, 20};
  auto* button = o->AddComponent<engine::UiButton>();
  auto* probe = o->AddComponent<ClickProbe>();
  probe->name = name;
  probe->loads = loads;
  button->onClick = engine::Callback::To<&ClickProbe::Click>(probe);
  return button;
}

// Two buttons side by side; the left one loads the other scene.
void BuildScene(engine::Scene& scene, const std::string& prefix, const std::string& other) {
  engine::Object* canvas = scene.CreateObject(prefix + "Canvas");
  canvas->AddComponent<engine::Canvas>();
  AddButton(scene, canvas, prefix + "1", -40, other);
  AddButton(scene, canvas, prefix + "2", 40);
}

class KeyPlatform : public engine::sdl::HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  std::array<bool, static_cast<int>(Key::Count)> keys{};
  void PollInput(engine::InputState& state, bool& quit) override {
    HeadlessPlatform::PollInput(state, quit);
    state.held = keys;
  }
};

class UiEventRefs : public ::testing::Test {
 protected:
  KeyPlatform platform{360, 540};
  engine::App app{platform};

  void SetUp() override {
    gClicks.clear();
    engine::Input::State() = engine::InputState{};
    engine::Scene::Register("test.refs.a", [](engine::Scene& s) { BuildScene(s, "A", "test.refs.b"); });
    engine::Scene::Register("test.refs.b", [](engine::Scene& s) { BuildScene(s, "B", ""); });
    app.SetSplashTime(0);
    app.Start("test.refs.a");
    app.GetEvents().navigationEnabled = true;
  }
  void TearDown() override { engine::Input::State() = engine::InputState{}; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) app.AdvanceFrame(1.0f / 60.0f);
  }
  void Press(Key k) {
    platform.keys[static_cast<size_t>(k)] = true;
    Frames(1);
    platform.keys[static_cast<size_t>(k)] = false;
    Frames(1);
  }
  engine::Vec2 Centre(const std::string& name) {
    engine::Object* o = app.GetScene().Find(name);
    EXPECT_NE(o, nullptr) << name;
    if (!o) return {};
    const engine::Canvas* canvas = o->GetParent()->GetComponent<engine::Canvas>();
    return (canvas->CanvasToScreen(platform.ScreenSize()) * o->WorldMatrix()).Apply({0, 0});
  }
  engine::UiButton* Button(const std::string& name) {
    engine::Object* o = app.GetScene().Find(name);
    return o ? o->GetComponent<engine::UiButton>() : nullptr;
  }
};

TEST_F(UiEventRefs, SceneLoadWhileFocusedAndTouchedLeavesNothingBehind) {
  Press(Key::Tab);
  ASSERT_EQ(app.GetEvents().GetFocus(), Button("A1"));
  // A finger rests on the other button, the d-pad is held, and the focused button loads the
  // next scene: every button the focus and the finger knew is freed at the end of the frame.
  platform.Fingers().Down(3, Centre("A2"));
  Frames(1);
  ASSERT_TRUE(Button("A2")->IsPressed());
  platform.keys[static_cast<size_t>(Key::PadDown)] = true;
  Press(Key::Return);
  ASSERT_EQ(app.GetScene().Find("A1"), nullptr) << "the scene was loaded";
  EXPECT_EQ(app.GetEvents().GetFocus(), nullptr);

  // Keys move the focus into the new scene; the finger moves and lifts over a new button:
  // nothing reaches the freed buttons, and a finger that began in the old scene clicks nothing.
  platform.keys[static_cast<size_t>(Key::PadDown)] = false;
  Press(Key::Right);
  EXPECT_EQ(app.GetEvents().GetFocus(), Button("B1"));
  platform.Fingers().Move(3, Centre("B2"));
  Frames(1);
  platform.Fingers().Up(3);
  Frames(1);
  EXPECT_EQ(gClicks, (std::vector<std::string>{"A1"}));

  // The new scene's buttons take the keys and the fingers as usual.
  Press(Key::Return);
  Press(Key::Right);
  EXPECT_EQ(app.GetEvents().GetFocus(), Button("B2"));
  Press(Key::Return);
  platform.Fingers().Down(0, Centre("B1"));
  Frames(1);
  platform.Fingers().Up(0);
  Frames(1);
  EXPECT_EQ(gClicks, (std::vector<std::string>{"A1", "B1", "B2", "B1"}));
}

TEST_F(UiEventRefs, DestroyedButtonsLoseTheFocusAndTheirFingersAtOnce) {
  Press(Key::Tab);
  engine::UiButton* focused = Button("A1");
  ASSERT_EQ(app.GetEvents().GetFocus(), focused);
  platform.Fingers().Down(0, Centre("A2"));
  Frames(1);
  app.GetScene().Destroy(&focused->GetObject());
  app.GetScene().Destroy(app.GetScene().Find("A2"));
  EXPECT_EQ(app.GetEvents().GetFocus(), nullptr) << "marked for destruction is gone already";
  platform.Fingers().Up(0);
  Press(Key::Return);
  EXPECT_EQ(app.GetEvents().GetFocus(), nullptr);
  EXPECT_TRUE(gClicks.empty());
}

TEST(WeakRef, FollowsItsTargetsLifetime) {
  engine::Scene::Register("test.refs.empty", [](engine::Scene&) {});
  engine::Scene scene;
  engine::Object* kept = scene.CreateObject("kept");
  scene.DontDestroyOnLoad(kept);
  auto* keptButton = kept->AddComponent<engine::UiButton>();
  engine::Object* marked = scene.CreateObject("marked");
  engine::Object* loaded = scene.CreateObject("loaded");
  const engine::WeakRef<engine::UiButton> toKept(keptButton);
  const engine::WeakRef<engine::Object> toMarked(marked);
  const engine::WeakRef<engine::UiButton> toLoaded(loaded->AddComponent<engine::UiButton>());
  const engine::WeakRef<engine::Object> none;
  EXPECT_EQ(none.Get(), nullptr);
  EXPECT_EQ(toMarked.Get(), marked);

  scene.Destroy(marked);
  EXPECT_EQ(toMarked.Get(), nullptr);
  scene.EndFrame();
  EXPECT_EQ(toMarked.Get(), nullptr);
  scene.LoadSceneNow("test.refs.empty");
  EXPECT_EQ(toLoaded.Get(), nullptr);
  EXPECT_EQ(toKept.Get(), keptButton) << "objects kept across loads stay referenced";
}

}  // namespace
