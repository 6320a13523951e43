/*
 * Two command-line entry points that share their front half: split the words, read the stage
 * choice, load the stage, and return 2 for bad usage or 1 when loading fails. The replay then
 * hands stage and solution to Prove and prints its result as JSON, while the pictures go through a
 * PlayHarness that shows one room at a time. Results go to out and complaints to err, so the
 * output stays readable by another program.
 */
#include "tools/game/replay_tool.h"

#include <filesystem>
#include <system_error>

#include "tools/game/play_harness.h"
#include "tools/game/stage_inputs.h"
#include "tools/game/stage_proof.h"

namespace gw {
namespace {

namespace fs = std::filesystem;

constexpr const char* REPLAY_USAGE =
    "usage: goopwell replay COURSE STAGE [SOLUTION] [--stage-file FILE | --source] [--stages DIR]\n";
constexpr const char* PICTURES_USAGE =
    "usage: goopwell stage-pictures COURSE STAGE OUTDIR [--stage-file FILE | --source] [--stages DIR]\n";

}  // namespace

int RunReplayTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Words w;
  StageChoice choice;
  // The order of the tests matters: SplitWords fills w before its positional words are counted,
  // and ReadStageChoice runs once the count fits.
  if (!SplitWords(args, {"--stages", "--stage-file"}, {"--source"}, w, err) || w.positional.size() < 2 ||
      w.positional.size() > 3 || !ReadStageChoice(w, choice, err)) {
    err << REPLAY_USAGE;
    return 2;
  }
  const std::optional<StageData> stage = LoadStage(choice, err);
  if (!stage) return 1;
  std::optional<InputTrack> track;
  const fs::path solution = w.positional.size() == 3 ? fs::path(w.positional[2]) : choice.DefaultSolution();
  std::error_code ec;
  // Playing without a solution needs all three: no path on the command line, the title stage, and
  // no file at the default place. A path that was given must load, even for the title stage.
  const bool optional = w.positional.size() < 3 && IsTitleStage(choice.course, choice.stageNo) && !fs::exists(solution, ec);
  if (!optional) {
    track = LoadSolution(solution, err);
    if (!track) return 1;
  }
  const Proof p = Prove(choice.course, choice.stageNo, *stage, track ? &*track : nullptr);
  out << ProofJson(choice.course, choice.stageNo, p) << "\n";
  return p.passed ? 0 : 1;
}

int RunStagePictures(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Words w;
  StageChoice choice;
  if (!SplitWords(args, {"--stages", "--stage-file"}, {"--source"}, w, err) || w.positional.size() != 3 ||
      !ReadStageChoice(w, choice, err)) {
    err << PICTURES_USAGE;
    return 2;
  }
  const std::optional<StageData> stage = LoadStage(choice, err);
  if (!stage) return 1;
  const fs::path dir = w.positional[2];
  std::error_code ec;
  fs::create_directories(dir, ec);
  PlayHarness play;
  // Start takes its StageData by value, so the harness gets a copy and the loops below go on
  // reading this one.
  play.Start(choice.course, choice.stageNo, *stage);
  // Just the file name is wanted here, so the folder is left empty. Short 3 gives the stem
  // Short_003, and its room (1, 0) the picture Short_003_1_0.png.
  const std::string base = SolutionPath("", choice.course, choice.stageNo).stem().string();
  int written = 0;
  for (size_t ay = 0; ay < stage->FLOOR_LIST.size(); ++ay)
    for (size_t ax = 0; ax < stage->FLOOR_LIST[ay].ROOM_CODE_LIST.size(); ++ax) {
      if (stage->FLOOR_LIST[ay].ROOM_CODE_LIST[ax].empty()) continue;
      play.ShowArea(static_cast<int>(ax), static_cast<int>(ay));
      const fs::path file = dir / (base + "_" + std::to_string(ax) + "_" + std::to_string(ay) + ".png");
      if (!play.Screenshot(file.string())) {
        err << file.generic_string() << ": cannot be written\n";
        return 1;
      }
      out << file.generic_string() << "\n";
      ++written;
    }
  return written > 0 ? 0 : 1;
}

}  // namespace gw
