#pragma once
// The game scene with its menus, headless, for the menu tests: small stages of our own in the
// short course, taps on buttons through the real touch routing, keys, frames of 1/60 s, and
// the counts of the sounds played.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "fresh_game.h"
#include "ads/ad_mob_manager.h"
#include "ads/ad_services.h"
#include "engine/app.h"
#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/sdl/headless_platform.h"
#include "engine/system_info.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "objects/unit_slime.h"
#include "present/audio_manager.h"
#include "progress/global.h"
#include "progress/random_manager.h"
#include "save_test_util.h"
#include "tools/game/room_records.h"
#include "core/scene_names.h"
#include "ui/menu_panel.h"
#include "ui/message_panel.h"
#include "ui/pause_panel.h"
#include "ui/popup_panel.h"
#include "ui/share_service.h"
#include "scenes/game_scene_manager.h"
#include "stage/stage_data.h"
#include "stage/stage_master.h"
#include "world/world_manager.h"

namespace gwtest {

// A floor, and the goal flag two cells right of the start: walking right clears it.
inline std::string GoalRoom() {
  using namespace gw::records;
  return Start(1, 1) + " " + Floor() + " " + Flag(3, 1, true);
}
// The same with a star trap on the way (two stars at the goal).
inline std::string StarGoalRoom() {
  using namespace gw::records;
  return Start(1, 1) + " " + Floor() + " " + Star(3, 1) + " " + Flag(5, 1, true);
}

// The headless platform with keys that the test holds: they reach the frame as the keyboard's
// do, so that a key held from one frame to the next is a fresh press exactly once.
class KeyPlatform : public engine::sdl::HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  std::array<bool, static_cast<int>(engine::Key::Count)> keys{};
  // A turn of the mouse wheel at a point, for the next frame.
  float wheel = 0;
  engine::Vec2 wheelAt;
  // The window's close button, for the next frame.
  bool closeWindow = false;
  void PollInput(engine::InputState& state, bool& quit) override {
    HeadlessPlatform::PollInput(state, quit);
    if (closeWindow) quit = true;
    state.held = keys;
    if (wheel != 0) {
      state.wheel = wheel;
      state.pointer = wheelAt;
      wheel = 0;
    }
  }
};

class MenuFixture : public ::testing::Test {
 protected:
  using Board = gw::MenuPanel::BOARD_TYPE;

  TempDir dir;
  KeyPlatform platform{616, 924};
  FreshGame fresh;
  std::unique_ptr<engine::App> app;
  gw::GameSceneManager* manager = nullptr;
  gw::MenuPanel* menu = nullptr;
  gw::PopupPanel* popup = nullptr;
  gw::PausePanel* pause = nullptr;
  gw::MessagePanel* msg = nullptr;
  gw::WorldManager* world = nullptr;

  void SetUp() override {
    engine::SetUserDataDir(dir.path());
    engine::SetDebugLogQuiet(true);
    engine::SetSystemLanguageJapaneseOverride(0);
    gw::StageMaster::ClearCache();
    gw::GameSceneManager::SetStartStage(gw::CategoryId::ZERO, 1);
    engine::Input::State() = engine::InputState{};
    gw::RegisterGameScenes();
    for (int s = 1; s <= 3; ++s) SetStage(gw::CategoryId::SHORT, s, s == 2 ? StarGoalRoom() : GoalRoom());
    app = std::make_unique<engine::App>(platform);
    app->SetSplashTime(0);
  }
  void TearDown() override {
    app.reset();
    gw::Sharing::UseForTest(nullptr);
    gw::StageMaster::ClearCache();
    engine::SetSystemLanguageJapaneseOverride(-1);
    engine::Input::State() = engine::InputState{};
  }

  static void SetStage(gw::CategoryId::ID category, int stageNo, const std::string& room) {
    gw::StageData stage;
    gw::FloorData floor;
    floor.ROOM_CODE_LIST = {room};
    stage.FLOOR_LIST.push_back(floor);
    gw::StageMaster::SetStageData(category, stageNo, std::move(stage));
  }

  // Scores of the short course's first stages (before the scene starts, or rebuilt boards).
  static void GiveScores(gw::CategoryId::ID category, const std::vector<int>& scores) {
    for (size_t i = 0; i < scores.size(); ++i)
      gw::Global::Instance().GetScoreSD().UpdateScore(category, static_cast<int>(i) + 1, scores[i]);
  }

  // The game scene as the pre-title scene leaves it, with the title board open.
  void StartGame() {
    app->Start(gw::kGameScene);
    // The pre-title scene asks for the advertising services first; the video loads from then.
    gw::AdServices::Video();
    Frames(1);
    Bind();
    Seconds(0.5f);
  }
  void Bind() {
    engine::Scene& scene = app->GetScene();
    manager = scene.Find("GameSceneManager")->GetComponent<gw::GameSceneManager>();
    menu = manager->MENU_PANEL;
    popup = manager->POPUP_PANEL;
    pause = manager->PAUSE_PANEL;
    msg = manager->MSG_PANEL;
    world = manager->WORLD_MANAGER;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) app->AdvanceFrame(1.0f / 60.0f);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
  // Runs until a transition is over (and one frame more).
  void Settle() {
    for (int i = 0; i < 240 && menu->IsInTransition(); ++i) Frames(1);
    Frames(1);
  }

  void Hold(engine::Key k, bool held) { platform.keys[static_cast<size_t>(k)] = held; }
  void Press(engine::Key k) {
    Hold(k, true);
    Frames(1);
    Hold(k, false);
    Frames(1);
  }

  // Where an object's interface image sits on the screen (pixels, origin lower-left).
  engine::Vec2 ScreenCentre(const engine::Object& o) const {
    const engine::Object* root = &o;
    while (root->GetParent()) root = root->GetParent();
    const auto* canvas = root->GetComponent<engine::Canvas>();
    const auto* img = o.GetComponent<engine::UiImage>();
    const engine::Rect r = img ? img->LocalRect() : engine::Rect{};
    const engine::Affine m = canvas->CanvasToScreen(platform.ScreenSize()) * o.WorldMatrix();
    return m.Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
  }
  // A finger down and up on a point, as a player's tap.
  void TapAt(engine::Vec2 p) {
    platform.Fingers().Down(0, p);
    Frames(1);
    platform.Fingers().Up(0);
    Frames(1);
  }
  void Tap(const engine::Component* c) {
    ASSERT_NE(c, nullptr);
    TapAt(ScreenCentre(c->GetObject()));
  }
  // The button on an object found by name under a root (the first one, depth first).
  static engine::UiButton* FindButton(engine::Object& root, const std::string& name) {
    if (root.GetName() == name)
      if (auto* b = root.GetComponent<engine::UiButton>()) return b;
    for (engine::Object* c : root.GetChildren())
      if (auto* b = FindButton(*c, name)) return b;
    return nullptr;
  }
  engine::UiButton* SceneButton(const std::string& name) {
    for (engine::Object* r : app->GetScene().GetRoots())
      if (auto* b = FindButton(*r, name); b && b->IsActiveAndEnabled()) return b;
    return nullptr;
  }

  static int Se(gw::SoundId::ID id) {
    engine::AudioSource* s = gw::AudioManager::Instance().GetSource(id);
    return s ? s->GetOneShotCount() : 0;
  }
  Board Current() const { return menu->GetCurrentBoardType(); }
};

}  // namespace gwtest
