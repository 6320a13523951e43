// Frames of play on a busy room: the slime walking back and forth between moving blocks and
// monsters, the whole frame as the game runs it headless (input, world, rooms, trigger step).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/app.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/sdl/headless_platform.h"
#include "engine/system_info.h"
#include "progress/global.h"
#include "core/scene_names.h"
#include "scenes/game_scene_manager.h"
#include "tools/game/room_records.h"
#include "stage/stage_data.h"
#include "stage/stage_master.h"
#include "world/world_manager.h"
#include "objects/unit_slime.h"

namespace {

using gw::records::Block;
using gw::records::Monster;

// The library may call this function several times with growing iteration counts, so each call
// builds its own stage and app and clears the shared game state again at the end.
void BM_PlayFrame(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "gw_bench_play";
  std::filesystem::create_directories(dir);
  engine::SetUserDataDir(dir.string());
  engine::SetDebugLogQuiet(true);
  gw::Global::ResetForTest();
  gw::RegisterGameScenes();
  gw::StageData stage;
  gw::FloorData row;
  std::string code = "111 " + Block(1, 0, 0, 14, 1, 0, 0, 0, 0, 0);
  // Four records of the same kind, spread out and out of step: the second and third arguments run
  // 1,4 then 4,6 then 7,8 then 10,10, while the sixth goes 30, 35, 40, 45 and the seventh 0, 20,
  // 40, 60.
  for (int i = 0; i < 4; ++i) code += " " + Block(2, 1 + i * 3, 4 + i * 2, 2, 1, 30 + i * 5, i * 20, 2, 1, 20);
  code += " " + Block(3, 9, 11, 2, 1, 40, 0, 20, 0, 0) + " " + Block(5, 11, 1, 2, 1, 20, 3, 0, 6, 10);
  code += " " + Block(6, 4, 1, 4, 1, 0, 0, 100, 0, 0) + " " + Block(4, 2, 12, 2, 1, 30, 0, 60, 0, 0);
  code += " " + Monster(1, 6, 8, 3, 3, 1, 1, false, 0, 0, 0) + " " + Monster(1, 2, 10, 2, 2, 0, 2, false, 0, 0, 0);
  code += " " + Monster(3, 12, 12, 0, 0, 0, 1, false, 20, 0, 50) + " " + Monster(4, 8, 12, 0, 2, 0, 0, false, 10, 0, 0);
  code += " " + Monster(5, 1, 13, 0, 10, 0, 0, false, 0, 10, 30);
  row.ROOM_CODE_LIST = {code, code};
  stage.FLOOR_LIST = {row};
  // The handmade stage takes the place of Short 1, and must be in place before Start, because
  // SetStartStage passes on only the course and number.
  gw::StageMaster::SetStageData(gw::CategoryId::SHORT, 1, stage);
  gw::GameSceneManager::SetStartStage(gw::CategoryId::SHORT, 1);

  engine::sdl::HeadlessPlatform platform(616, 924);
  auto app = std::make_unique<engine::App>(platform);
  app->SetSplashTime(0);
  app->Start(gw::kGameScene);
  auto& held = engine::Input::State().held;
  // One second of game time runs untimed, so starting the scene stays out of the measurement.
  for (int i = 0; i < 60; ++i) app->AdvanceFrame(1.0f / 60);
  long frame = 0;
  for (auto _ : state) {
    // Harmful monsters hang out of the slime's reach; it walks right for a second, then left, jumping now and then.
    const bool right = (frame / 60) % 2 == 0;
    // The held keys are put back after the frame, whatever it did to them; the three keys set
    // below then act in the next frame.
    const auto keep = held;
    app->AdvanceFrame(1.0f / 60);
    held = keep;
    held[static_cast<int>(engine::Key::Right)] = right;
    held[static_cast<int>(engine::Key::Left)] = !right;
    // Up is down for 10 frames in every 45, so jumps begin at frames 0, 45, 90 and so on, at
    // shifting points of the 120-frame walk.
    held[static_cast<int>(engine::Key::Up)] = frame % 45 < 10;
    ++frame;
  }
  auto* mgr = app->GetScene().Find("GameSceneManager")->GetComponent<gw::GameSceneManager>();
  state.counters["slime_alive"] = mgr->WORLD_MANAGER->UNIT_SLIME->IsLive() ? 1 : 0;
  state.counters["deaths"] = static_cast<double>(gw::Global::Instance().GetSystemSD().mDeathCount);
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // mgr points into the app's scene, so the counters are read before this.
  app.reset();
  gw::StageMaster::ClearCache();
  gw::Global::ResetForTest();
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
