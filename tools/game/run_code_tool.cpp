/*
 * Turns a played solution into a run code, and checks or shows the run that a code holds. Both
 * directions rest on Prove, which plays the keys on the stage: RecordRun takes the outcome as the
 * claim, and VerifyRunCode plays the decoded keys again and accepts the code only if the same
 * claim comes out. The watch command goes on to the window or the JSON line only after that check
 * has passed. Exit status is 2 for bad usage, 1 for a failure told on err and 0 otherwise.
 */
#include "tools/game/run_code_tool.h"

#include <filesystem>
#include <memory>

#include "engine/app.h"
#include "engine/assets.h"
#include "engine/platform.h"
#include "engine/sdl/window.h"
#include "stage/stage_master.h"
#include "tools/game/play_harness.h"
#include "tools/game/stage_inputs.h"

namespace gw {
namespace {

constexpr const char* RUN_CODE_USAGE = "usage: goopwell run-code COURSE STAGE [SOLUTION]\n";
constexpr const char* WATCH_USAGE = "usage: goopwell watch CODE [--headless]\n";
// After the result, the window stays on the play this long.
constexpr int kWatchEndFrames = 120;

// The time goes in as whole centiseconds, so VerifyRunCode compares integers and not floats when
// it sets two claims side by side.
RunClaim ClaimOf(const PlayOutcome& o) { return {o.finished, o.stars, ToCentiseconds(o.time)}; }

std::string Describe(const RunClaim& c) {
  return std::string(c.finished ? "cleared" : "not cleared") + " with " + std::to_string(c.stars) + " stars in " +
         Seconds(static_cast<float>(c.centiseconds) / 100.0f) + " s";
}

// Shows the run in a window, at the game's pace, until it is over or the window is closed.
int WatchInWindow(const RunRecord& run, std::ostream& err) {
  engine::sdl::WindowConfig config;
  config.title = "Goop Well: " + StageLabel(run.course, run.stageNo);
  config.iconFile = engine::ResolveAssetPath("Icons/goopwell_128", ".png").value_or("");
  std::unique_ptr<engine::Platform> window = engine::sdl::CreateWindowPlatform(config);
  if (!window) {
    err << "goopwell: cannot open a window (try --headless)\n";
    return 1;
  }
  // Taken before the move below empties `window`; the play then holds the platform, and the frame
  // loop still needs it for pacing.
  engine::Platform& platform = *window;
  PlayHarness play(PlayHarness::Options{}, std::move(window));
  play.SetSlime(run.slime);
  play.Start(run.course, run.stageNo);
  // Waits for the next frame at 60 per second, plays it with these keys, and returns false once
  // the app is quitting.
  auto frame = [&](uint8_t keys) {
    platform.WaitForNextFrame(60);
    play.Step(keys);
    return !play.GetApp().IsQuitting();
  };
  // Keys left over after the play has finished are not played. That case and a closed window both
  // end the watch with status 0.
  for (uint8_t keys : run.track)
    if (play.Finished() || !frame(keys)) return 0;
  // The keys may run out with the goal reached but the play not yet finished, so it gets up to
  // kGoalRunOutFrames frames without keys.
  for (int i = 0; i < kGoalRunOutFrames && play.GoalReached() && !play.Finished(); ++i)
    if (!frame(KEY_NONE)) return 0;
  // 120 frames at 60 per second hold the picture for about 2 seconds.
  for (int i = 0; i < kWatchEndFrames; ++i)
    if (!frame(KEY_NONE)) return 0;
  return 0;
}

}  // namespace

// An unknown stage is not an error here: the record then carries the claim of an empty Proof, so
// callers look the stage up first. The claim is read from the proof before the proof is moved out
// to the caller.
RunRecord RecordRun(CategoryId::ID course, int stageNo, SlimeId::ID slime, const InputTrack& track, Proof* proof) {
  const StageData* stage = StageMaster::GetStageData(course, stageNo);
  Proof p = stage ? Prove(course, stageNo, *stage, &track, slime) : Proof{};
  RunRecord run{course, stageNo, slime, track, ClaimOf(p.outcome)};
  if (proof) *proof = std::move(p);
  return run;
}

std::optional<RunRecord> VerifyRunCode(const std::string& code, Proof& proof, std::ostream& err) {
  RunRecord run;
  std::string why;
  if (!DecodeRunCode(code, run, why)) {
    err << "goopwell: not a run code: " << why << "\n";
    return std::nullopt;
  }
  // The number is held against the course's stage count first, so a number past the end is never
  // looked up.
  const StageData* stage = run.stageNo <= CategoryId::GetStageNum(run.course)
                               ? StageMaster::GetStageData(run.course, run.stageNo)
                               : nullptr;
  if (!stage) {
    err << "goopwell: the run code names " << StageLabel(run.course, run.stageNo) << ", a stage that does not exist\n";
    return std::nullopt;
  }
  proof = Prove(run.course, run.stageNo, *stage, &run.track, run.slime);
  const RunClaim reached = ClaimOf(proof.outcome);
  if (reached != run.claim) {
    err << "goopwell: the run code claims " << Describe(run.claim) << " on " << StageLabel(run.course, run.stageNo)
        << ", but its run is " << Describe(reached) << "\n";
    return std::nullopt;
  }
  return run;
}

int RunRunCodeTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Words w;
  StageChoice choice;
  if (!SplitWords(args, {}, {}, w, err) || w.positional.size() < 2 || w.positional.size() > 3 ||
      !ReadStageChoice(w, choice, err)) {
    err << RUN_CODE_USAGE;
    return 2;
  }
  if (!StageMaster::GetStageData(choice.course, choice.stageNo)) {
    err << "goopwell: " << StageLabel(choice.course, choice.stageNo) << " is not in the assets\n";
    return 1;
  }
  const std::filesystem::path solution =
      w.positional.size() == 3 ? std::filesystem::path(w.positional[2]) : choice.DefaultSolution();
  const std::optional<InputTrack> track = LoadSolution(solution, err);
  if (!track) return 1;
  const RunRecord run = RecordRun(choice.course, choice.stageNo, SlimeId::STANDARD, *track);
  const std::string code = EncodeRunCode(run);
  if (code.empty()) {
    err << "goopwell: the run is too long for a run code\n";
    return 1;
  }
  out << code << "\n";
  return 0;
}

int RunWatchTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Words w;
  if (!SplitWords(args, {}, {"--headless"}, w, err) || w.positional.size() != 1) {
    err << WATCH_USAGE;
    return 2;
  }
  Proof proof;
  const std::optional<RunRecord> run = VerifyRunCode(w.positional[0], proof, err);
  if (!run) return 1;
  // The window plays the run a second time, since the check above has already played it once
  // through Prove.
  if (!w.Has("--headless")) return WatchInWindow(*run, err);
  out << ProofJson(run->course, run->stageNo, proof) << "\n";
  return 0;
}

}  // namespace gw
