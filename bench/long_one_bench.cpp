// Long 1 half way through its shipped solution, a busy room: the play copied and put back in
// memory (world/play_snapshot.h) into warm buffers, one frame of the play, the trigger step
// alone and the frame's draw list alone.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "alloc_counter.h"
#include "engine/app.h"
#include "engine/draw_list.h"
#include "engine/scene.h"
#include "core/scene_names.h"
#include "tools/game/play_harness.h"

namespace {

struct LongOneHalfWay {
  gw::PlayHarness play;
  gw::InputTrack track;
  size_t half = 0;
  LongOneHalfWay() {
    gw::RegisterGameScenes();
    std::ifstream in(std::string(GW_BENCH_SOURCE_DIR) + "/stages/Long/Long_001.solution");
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    gw::ScriptToTrack(text.str(), track, error);
    play.Start(gw::CategoryId::LONG, 1);
    half = track.size() / 2;
    for (size_t f = 0; f < half; ++f) play.Step(track[f]);
  }
};

void BM_SnapshotTake(benchmark::State& state) {
  LongOneHalfWay run;
  gw::HarnessSnapshot snap;
  run.play.Save(snap);
  for (auto _ : state) benchmark::DoNotOptimize(run.play.Save(snap));
  state.counters["objects"] = static_cast<double>(snap.Play().Scene().ObjectCount());
  state.counters["components"] = static_cast<double>(snap.Play().Scene().ComponentCount());
}
BENCHMARK(BM_SnapshotTake);

void BM_SnapshotRestore(benchmark::State& state) {
  LongOneHalfWay run;
  gw::HarnessSnapshot snap;
  run.play.Save(snap);
  for (auto _ : state) benchmark::DoNotOptimize(run.play.Load(snap));
}
BENCHMARK(BM_SnapshotRestore);

// Restore, then one frame: what a search pays per trial beside the frames it plays.
void BM_SnapshotRestoreAndFrame(benchmark::State& state) {
  LongOneHalfWay run;
  gw::HarnessSnapshot snap;
  run.play.Save(snap);
  for (auto _ : state) {
    run.play.Load(snap);
    run.play.Step(run.track[run.half]);
  }
}
BENCHMARK(BM_SnapshotRestoreAndFrame);

void BM_HarnessFrame(benchmark::State& state) {
  LongOneHalfWay run;
  size_t f = run.half;
  for (auto _ : state) {
    if (f >= run.track.size()) {
      run.play.Start(gw::CategoryId::LONG, 1);
      f = 0;
    }
    run.play.Step(run.track[f++]);
  }
}
BENCHMARK(BM_HarnessFrame);

}  // namespace

namespace {

void BM_TriggerStep(benchmark::State& state) {
  LongOneHalfWay run;
  engine::Scene& scene = run.play.GetApp().GetScene();
  for (auto _ : state) scene.RunTriggerStep();
}
BENCHMARK(BM_TriggerStep);

void BM_DrawListBuild(benchmark::State& state) {
  LongOneHalfWay run;
  engine::App& app = run.play.GetApp();
  engine::DrawList list;
  engine::BuildDrawList(app.GetScene(), app.ScreenSize(), list);
  const long allocs = gwtest::AllocCounter::Measure([&] {
    for (auto _ : state) engine::BuildDrawList(app.GetScene(), app.ScreenSize(), list);
  });
  state.counters["commands"] = static_cast<double>(list.cmds.size());
  state.counters["allocs_per_build"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawListBuild);

}  // namespace
