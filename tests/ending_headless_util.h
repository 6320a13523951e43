#pragma once
// A headless run of the game's scenes for the ending and advertising tests: an app over the
// headless platform at the usual 616 x 924, a fresh data directory, taps at interface points
// and screenshots. Screenshots go to the build tree, or to $GOOPWELL_SHOT_DIR when it is set
// (docs/images is made that way).
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fresh_game.h"
#include "ads/ad_mob_manager.h"
#include "ads/ad_services.h"
#include "engine/app.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/sdl/headless_platform.h"
#include "engine/system_info.h"
#include "present/audio_manager.h"
#include "progress/global.h"
#include "save_test_util.h"
#include "core/scene_names.h"

namespace gwtest {

// Remembers the pages the game opens.
class RecordingPlatform : public engine::sdl::HeadlessPlatform {
 public:
  RecordingPlatform() : HeadlessPlatform(616, 924) {}
  void OpenUrl(const std::string& url) override { urls.push_back(url); }
  std::vector<std::string> urls;
};


class HeadlessRun {
 public:
  explicit HeadlessRun(const std::string& firstScene) {
    engine::SetUserDataDir(mDir.path());
    engine::Input::State() = engine::InputState{};
    gw::RegisterGameScenes();
    mApp = std::make_unique<engine::App>(platform);
    mApp->SetSplashTime(0);
    mApp->Start(firstScene);
  }
  ~HeadlessRun() {
    mApp.reset();
    engine::Input::State() = engine::InputState{};
  }

  engine::App& app() { return *mApp; }
  engine::Scene& scene() { return mApp->GetScene(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) mApp->AdvanceFrame(platform.WaitForNextFrame(60));
  }
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.0f))); }

  // A one-frame tap at a point of the 180 x 270 canvas (centre 0, y up).
  void Tap(float x, float y) {
    const float k = 924.0f / 270.0f;
    platform.Fingers().Down(0, {308.0f + x * k, 462.0f + y * k});
    Frames(1);
    platform.Fingers().Up(0);
    Frames(1);
  }

  // Takes a picture of the next frame; returns its path.
  std::string Shot(const std::string& name) {
    std::string dir = GW_BINARY_DIR "/shots";
    if (const char* env = std::getenv("GOOPWELL_SHOT_DIR"); env && *env) dir = env;
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/" + name;
    std::filesystem::remove(path);
    mApp->RequestScreenshot(path);
    Frames(1);
    return path;
  }

  RecordingPlatform platform;

 private:
  TempDir mDir;
  FreshGame mFresh;
  std::unique_ptr<engine::App> mApp;
};

}  // namespace gwtest
