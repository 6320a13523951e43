// goopwell as a web page: the same game as app/main.cpp's window, driven by the browser's
// animation callback one frame at a time. The page (web/shell.html, web/goopwell_web.js) has
// already mounted the save folder from IndexedDB and unpacked the assets when main runs.
//
// Page options (the address's query): ?test gives fixed 1/60 s frames that run only as the
// page's test hook grants them (Module.gwWeb.test), for the browser test.
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/engine_setup.h"
#include "engine/app.h"
#include "engine/assets.h"
#include "engine/canvas.h"
#include "engine/object.h"
#include "engine/system_info.h"
#include "engine/time.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/web/web_platform.h"
#include "present/audio_manager.h"
#include "progress/global.h"
#include "scenes/scene_layouts.h"
#include "core/scene_names.h"
#include "ui/clear_board.h"
#include "ui/menu_panel.h"
#include "ui/pause_panel.h"
#include "ui/stage_detail_board.h"
#include "scenes/game_scene_manager.h"
#include "world/world_manager.h"

namespace {

// Lives for the whole page: main returns to the browser, the animation callback goes on.
struct WebGame {
  std::unique_ptr<engine::web::WebPlatform> platform;
  std::unique_ptr<engine::App> app;
  bool leaving = false;
};
WebGame* gGame = nullptr;

EM_JS(int, JsTestMode, (), { return Module.gwWeb.testMode ? 1 : 0; });
// The game quit (the back key on the title): the page goes back to where the player came from.
EM_JS(void, JsLeave, (), { Module.gwWeb.leave(); });

void Frame(void*) {
  engine::App& app = *gGame->app;
  const float dt = gGame->platform->FrameTime(app.GetTargetFrameRate());
  if (dt < 0) return;
  if (!app.AdvanceFrame(dt) && !gGame->leaving) {
    // The quit saved the settings (OnApplicationQuit): into IndexedDB with them, then away.
    // Where the browser cannot go back, the game stays on the title.
    gGame->leaving = true;
    gGame->platform->AfterFrame();
    JsLeave();
  }
}

// --- the browser test's view of the game (read through Module.gwWeb.test.state()) ---

std::string JsonString(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
  return out + "\"";
}

// Every button a finger can press now, with its centre in the page's CSS pixels.
void CollectButtons(engine::Object& o, const engine::Canvas* canvas, std::string& out) {
  if (!o.IsActiveInHierarchy()) return;
  if (const auto* c = o.GetComponent<engine::Canvas>()) canvas = c;
  const auto* button = o.GetComponent<engine::UiButton>();
  if (canvas && button && button->IsActiveAndEnabled() && button->interactable) {
    const auto* img = o.GetComponent<engine::UiImage>();
    const engine::Rect r = img ? img->LocalRect() : engine::Rect{};
    const engine::Vec2 screen = gGame->app->ScreenSize();
    const engine::Affine m = canvas->CanvasToScreen(screen) * o.WorldMatrix();
    const engine::Vec2 page = gGame->platform->ScreenToPage(m.Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f}));
    if (out.back() != '[') out += ',';
    out += "{\"name\":" + JsonString(o.GetName()) + ",\"x\":" + std::to_string(page.x) +
           ",\"y\":" + std::to_string(page.y) + "}";
  }
  for (engine::Object* child : o.GetChildren()) CollectButtons(*child, canvas, out);
}

}  // namespace

extern "C" {
// The frame, the scene, the open board, the pause panel, the clear board, the buttons, and
// the saved score of one stage of the short course, as one JSON object.
EMSCRIPTEN_KEEPALIVE const char* gw_web_test_state(int shortStageNo) {
  static std::string json;
  engine::Scene& scene = gGame->app->GetScene();
  json = "{\"frame\":" + std::to_string(engine::Time::frameCount) + ",\"scene\":" + JsonString(scene.GetSceneName());
  if (engine::Object* o = scene.Find("GameSceneManager")) {
    const auto* manager = o->GetComponent<gw::GameSceneManager>();
    const gw::MenuPanel* menu = manager ? manager->MENU_PANEL : nullptr;
    if (menu) {
      json += ",\"board\":" + std::to_string(static_cast<int>(menu->GetCurrentBoardType()));
      json += std::string(",\"transition\":") + (menu->IsInTransition() ? "true" : "false");
      const gw::ClearBoard* clear = menu->STAGE_DETAIL_BOARD ? menu->STAGE_DETAIL_BOARD->CLEAR_BOARD : nullptr;
      json += std::string(",\"clearBoard\":") + (clear && clear->GetObject().IsActiveInHierarchy() ? "true" : "false");
    }
    if (manager && manager->WORLD_MANAGER)
      json += ",\"world\":" + std::to_string(static_cast<int>(manager->WORLD_MANAGER->mState));
    if (manager && manager->PAUSE_PANEL)
      json += std::string(",\"pause\":") + (manager->PAUSE_PANEL->IsOpenPausePanel() ? "true" : "false");
  }
  json += ",\"score\":" + std::to_string(gw::Global::Instance().GetScoreSD().GetScore(gw::CategoryId::SHORT, shortStageNo));
  const engine::Vec2 size = gGame->app->ScreenSize();
  const engine::Vec2 topLeft = gGame->platform->ScreenToPage({0, size.y});
  const engine::Vec2 bottomRight = gGame->platform->ScreenToPage({size.x, 0});
  json += ",\"screen\":{\"x\":" + std::to_string(topLeft.x) + ",\"y\":" + std::to_string(topLeft.y) +
          ",\"w\":" + std::to_string(bottomRight.x - topLeft.x) + ",\"h\":" + std::to_string(bottomRight.y - topLeft.y) + "}";
  json += ",\"buttons\":[";
  for (engine::Object* root : scene.GetRoots()) CollectButtons(*root, nullptr, json);
  json += "]}";
  return json.c_str();
}
}

int main() {
  gw::ConfigureEngine();
  engine::SetAssetRoot("/assets");
  engine::SetUserDataDir(engine::web::kSaveDir);
  // The page packs Debian's pixel font at this path (web/web_page.cmake).
  setenv("GOOPWELL_FONT", "/fonts/misaki_gothic.ttf", 1);
  gw::RegisterGameScenes();
  gw::AudioManager::InstallVolumeHook();
  // Advertising follows the build setting, which the page's build turns off
  // (web/web_page.cmake): the local test advertisements are a desktop aid.

  gGame = new WebGame;
  const auto mode = JsTestMode() ? engine::FrameClock::Mode::FixedStep : engine::FrameClock::Mode::RealTime;
  gGame->platform = std::make_unique<engine::web::WebPlatform>(mode);
  if (!gGame->platform->Ok()) {
    EM_ASM({ Module.gwWeb.fail("This browser cannot show the game (no WebGL)."); });
    return 1;
  }
  gGame->app = std::make_unique<engine::App>(*gGame->platform);
  engine::App& app = *gGame->app;
  gGame->platform->SetPauseHandler([&app](bool paused) { app.SendApplicationPause(paused); });
  app.afterFrame = [] { gGame->platform->AfterFrame(); };
  app.Start(gw::kPreTitleScene);
  emscripten_set_main_loop_arg(Frame, nullptr, 0, 1);
  return 0;
}
