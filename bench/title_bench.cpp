// A headless frame of the title, as the game shows it after its splash (the logo's beat, the
// banner, the slime walking by), with its draw list built as a window would; and the
// allocations it makes once warm.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "alloc_counter.h"
#include "core/scene_names.h"
#include "engine/app.h"
#include "engine/draw_list.h"
#include "engine/log.h"
#include "engine/sdl/headless_platform.h"
#include "engine/system_info.h"
#include "progress/global.h"

namespace {

void BM_TitleFrame(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "gw_bench_title";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::SetUserDataDir(dir.string());
  engine::SetDebugLogQuiet(true);
  gw::Global::ResetForTest();
  gw::RegisterGameScenes();
  engine::sdl::HeadlessPlatform platform(616, 924);
  auto app = std::make_unique<engine::App>(platform);
  app->SetSplashTime(0);
  app->Start(gw::kPreTitleScene);
  engine::DrawList list;
  auto frame = [&] {
    app->AdvanceFrame(1.0f / 60);
    engine::BuildDrawList(app->GetScene(), app->ScreenSize(), list);
  };
  for (int i = 0; i < 600; ++i) frame();  // through the fade to the title, and warm
  const long allocs = gwtest::AllocCounter::Measure([&] {
    for (auto _ : state) frame();
  });
  state.counters["in_game_scene"] = app->GetScene().GetSceneName() == gw::kGameScene ? 1 : 0;
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
  app.reset();
  gw::Global::ResetForTest();
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
