/*
 * Runs the solve command: it reads the options, loads the stage, lets SolveStage search, and
 * writes the track found as a script. Progress and errors go to one stream and the result to the
 * other, so the result can be captured alone. The slack report comes last and does not affect the
 * exit code.
 */
#include "tools/game/solve_tool.h"

#include <filesystem>
#include <fstream>

#include "tools/game/slack_tool.h"
#include "tools/game/stage_inputs.h"
#include "tools/game/stage_solver.h"

namespace gw {
namespace {

namespace fs = std::filesystem;

constexpr const char* SOLVE_USAGE =
    "usage: goopwell solve COURSE STAGE [--stage-file FILE | --source] [--stages DIR] [--out FILE] [--seconds N] "
    "[--seed N] [--fastest] [--quiet]\n";

bool WriteSolution(const fs::path& path, const std::string& script, std::ostream& err) {
  // The error code is not examined: if the folder could not be made, opening the file fails and is
  // reported below.
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  // Binary mode keeps the script's line ends the same on every platform, and an older solution at
  // this path is replaced.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << script;
  // Closing before the test flushes the buffer, so a failure such as a full disk shows in the
  // stream's state.
  file.close();
  if (!file) err << path.generic_string() << ": cannot be written\n";
  return static_cast<bool>(file);
}

}  // namespace

int RunSolveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Words w;
  StageChoice choice;
  if (!SplitWords(args, {"--out", "--seconds", "--seed", "--stages", "--stage-file"}, {"--source", "--quiet", "--fastest"},
                  w, err) ||
      w.positional.size() != 2 || !ReadStageChoice(w, choice, err)) {
    err << SOLVE_USAGE;
    return 2;
  }
  SolveOptions options;
  // The numbers are read as doubles starting from the defaults in SolveOptions. A seed of at most
  // 4e9 still fits the 32 bits it is cast to.
  double seconds = options.seconds, seed = options.seed;
  if (!OptionNumber(w, "--seconds", 1, 86400, seconds, err) || !OptionNumber(w, "--seed", 0, 4e9, seed, err)) return 2;
  options.seconds = seconds;
  options.seed = static_cast<uint32_t>(seed);
  options.fastest = w.Has("--fastest");
  if (!w.Has("--quiet")) options.log = &err;
  const std::optional<StageData> stage = LoadStage(choice, err);
  if (!stage) return 1;
  // Tested before the search, which would otherwise spend its time on a stage that has no goal.
  if (IsTitleStage(choice.course, choice.stageNo)) {
    err << "goopwell: the title stage has no goal to solve\n";
    return 1;
  }
  const SolveResult r = SolveStage(choice.course, choice.stageNo, *stage, options);
  const std::string label = StageLabel(choice.course, choice.stageNo);
  // The trials and states are printed on failure as well, to show how far the search got before
  // more seconds or another seed are tried.
  if (!r.solved) {
    out << label << ": no solution found in " << Seconds(static_cast<float>(r.seconds)) << " s (" << r.trials
        << " trials, " << r.cells << " states)\n";
    return 1;
  }
  // The option is looked up only after Has confirms it, so an absent --out leads to the default
  // path and not to an empty one.
  const fs::path outPath = w.Has("--out") ? fs::path(w.options["--out"]) : choice.DefaultSolution();
  const std::string kind = options.fastest ? "the fastest route found" : "a solution for a player";
  const std::string script = TrackToScript(
      r.track, {label + ": " + kind + ", for the standard slime, played from the stage's start in 1/60 s frames",
                "(goopwell replay " + CategoryId::GetFileName(choice.course) + " " + std::to_string(choice.stageNo) +
                    "); the goal with every star trap at " + Seconds(r.outcome.time) + " s of play"});
  // The line saying where the solution was written comes only after the write succeeded.
  if (!WriteSolution(outPath, script, err)) return 1;
  out << label << ": solved in " << Seconds(static_cast<float>(r.seconds)) << " s (" << r.trials << " trials, "
      << r.frames << " frames, " << r.cells << " states); play time " << Seconds(r.outcome.time) << " s, written to "
      << outPath.generic_string() << "\n";
  // The solver may return no slack. When it does, missed gates are only printed: a written
  // solution still ends with 0.
  if (r.slack) PrintSlackReport(*r.slack, GatesOf(choice.course), SlackOptions{}.runs, out);
  return 0;
}

}  // namespace gw
