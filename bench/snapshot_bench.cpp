// The play copied and put back in memory (world/play_snapshot.h), on Long 1 half way through
// its shipped solution: the cost of a take and of a restore into warm buffers, beside the cost
// of one frame of the same play.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "engine/app.h"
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
