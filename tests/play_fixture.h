#pragma once
// A headless game for tests: the real game scene in an App over the headless platform, with
// keys held by the test and frames of 1/60 s.
#include <gtest/gtest.h>

#include <memory>

#include "fresh_game.h"
#include "engine/app.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/sdl/headless_platform.h"
#include "engine/system_info.h"
#include "objects/unit_slime.h"
#include "progress/global.h"
#include "progress/random_manager.h"
#include "save_test_util.h"
#include "core/scene_names.h"
#include "scenes/game_scene_manager.h"
#include "stage/stage_data.h"
#include "stage/stage_master.h"
#include "world/world_manager.h"

namespace gwtest {

class PlayFixture : public ::testing::Test {
 protected:
  TempDir dir;
  engine::sdl::HeadlessPlatform platform{616, 924};
  FreshGame fresh;
  std::unique_ptr<engine::App> app;
  gw::WorldManager* world = nullptr;
  gw::UnitSlime* slime = nullptr;
  gw::GameSceneManager* manager = nullptr;

  void SetUp() override {
    engine::SetUserDataDir(dir.path());
    engine::SetDebugLogQuiet(true);
    gw::StageMaster::ClearCache();
    engine::Input::State() = engine::InputState{};
    gw::RegisterGameScenes();
    app = std::make_unique<engine::App>(platform);
    app->SetSplashTime(0);
  }
  void TearDown() override {
    app.reset();
    gw::StageMaster::ClearCache();
    engine::Input::State() = engine::InputState{};
  }

  // Starts the game scene on a stage of rooms given as codes, rows from the bottom.
  void StartStage(const std::vector<std::vector<std::string>>& rows, int startX = 0, int startY = 0) {
    gw::StageData stage;
    stage.START_AREA_X = startX;
    stage.START_AREA_Y = startY;
    for (const auto& row : rows) {
      gw::FloorData floor;
      floor.ROOM_CODE_LIST = row;
      stage.FLOOR_LIST.push_back(floor);
    }
    gw::StageMaster::SetStageData(gw::CategoryId::SHORT, 1, std::move(stage));
    gw::GameSceneManager::SetStartStage(gw::CategoryId::SHORT, 1);
    app->Start(gw::kGameScene);
    Frames(1);
    engine::Scene& scene = app->GetScene();
    manager = scene.Find("GameSceneManager")->GetComponent<gw::GameSceneManager>();
    world = manager->WORLD_MANAGER;
    slime = world->UNIT_SLIME;
  }

  void Hold(engine::Key k, bool held) { engine::Input::State().held[static_cast<int>(k)] = held; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The platform copies nothing into the held keys in tests: keep what the test set.
      auto held = engine::Input::State().held;
      app->AdvanceFrame(1.0f / 60.0f);
      engine::Input::State().held = held;
    }
  }
  // Waits out the start freeze and the slime's appearance.
  void Settle() { Frames(60); }
  engine::Vec2 SlimeWorld() const { return slime->GetObject().GetWorldPosition(); }
};

}  // namespace gwtest
