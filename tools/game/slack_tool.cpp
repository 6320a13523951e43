/*
 * Runs the slack command from its words to its exit code: it reads the options, loads the stage
 * and the solution, measures, and prints a table with the verdict. PrintSlackReport works from a
 * finished report alone, so the solve command prints its own results through it too. Bad usage
 * ends with 2, and a failed load or a missed gate with 1.
 */
#include "tools/game/slack_tool.h"

#include <iomanip>

#include "tools/game/stage_inputs.h"

namespace gw {
namespace {

constexpr const char* SLACK_USAGE =
    "usage: goopwell slack COURSE STAGE [SOLUTION] [--stage-file FILE | --source] [--stages DIR] [--shift K] "
    "[--runs N] [--seed N]\n";

std::string FramesText(int n) { return std::to_string(n) + (n == 1 ? " frame" : " frames"); }

std::string Area(const RoomEntry& e) { return std::to_string(e.areaX) + " " + std::to_string(e.areaY); }

void PrintTiming(const KeyTiming& t, std::ostream& out) {
  out << "  shortest hold: ";
  // With no hold measured, the key and frame beside it have no meaning, so they are left out; the
  // gap below is treated alike.
  if (t.shortestHold == KeyTiming::NONE) out << "none";
  else out << FramesText(t.shortestHold) << " (" << KeyName(t.holdKey) << " at frame " << t.holdFrame << ")";
  out << "; shortest gap before a key is pressed again: ";
  if (t.shortestGap == KeyTiming::NONE) out << "none\n";
  else out << FramesText(t.shortestGap) << " (" << KeyName(t.gapKey) << " at frame " << t.gapFrame << ")\n";
}

}  // namespace

void PrintSlackReport(const SlackReport& report, const SlackGates& gates, int runs, std::ostream& out) {
  if (!report.straight) {
    out << "  the solution does not reach the goal with every star trap as written: no slack to measure\n";
    return;
  }
  out << "  " << runs << " runs each, events moved by up to ±" << report.shift << " frames\n";
  // std::left stays set on the stream and also aligns the rows below, while each setw holds for
  // one item only and has to be repeated.
  out << "  " << std::left << std::setw(7) << "room" << std::setw(12) << "entered at" << std::setw(8) << "frames"
      << "clears\n";
  for (const RoomSlack& r : report.rooms)
    out << "  " << std::setw(7) << Area(r.entry) << std::setw(12) << r.entry.frame << std::setw(8) << r.frames
        << Percent(r.share.Share()) << "\n";
  // No runs means the whole stage was not measured. The width 19 is 7 + 12, so the label spans the
  // first two columns and the frames stay in line.
  if (report.stage.runs > 0)
    out << "  " << std::setw(19) << "stage" << std::setw(8) << report.goalFrame << Percent(report.stage.Share())
        << " (every event moved)\n";
  PrintTiming(report.timing, out);
  if (!gates.apply) return;
  const std::vector<std::string> faults = GateFaults(report, gates);
  out << "  gates (every room " << Percent(gates.roomShare) << " at ±" << gates.shift << ", holds and gaps of "
      << gates.shortestHold << " frames or more): " << (faults.empty() ? "met" : "not met") << "\n";
  for (const std::string& f : faults) out << "    " << f << "\n";
}

int RunSlackTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Words w;
  StageChoice choice;
  // The order matters: SplitWords fills the words that the later tests read, and the count of
  // positional words is settled before the stage is chosen from them.
  if (!SplitWords(args, {"--stages", "--stage-file", "--shift", "--runs", "--seed"}, {"--source"}, w, err) ||
      w.positional.size() < 2 || w.positional.size() > 3 || !ReadStageChoice(w, choice, err)) {
    err << SLACK_USAGE;
    return 2;
  }
  const SlackGates gates = GatesOf(choice.course);
  SlackOptions options;
  // The course's gate is the default shift, so a call without --shift is judged by the gates.
  double shift = gates.shift, runs = options.runs, seed = options.seed;
  // The upper bound of the seed, 4e9, lies below 4294967296, so the cast to 32 bits further down
  // cannot overflow.
  if (!OptionNumber(w, "--shift", 0, 60, shift, err) || !OptionNumber(w, "--runs", 1, 100000, runs, err) ||
      !OptionNumber(w, "--seed", 0, 4e9, seed, err))
    return 2;
  options.shift = static_cast<int>(shift);
  options.runs = static_cast<int>(runs);
  options.seed = static_cast<uint32_t>(seed);
  const std::optional<StageData> stage = LoadStage(choice, err);
  if (!stage) return 1;
  const std::filesystem::path solution = w.positional.size() == 3 ? std::filesystem::path(w.positional[2]) : choice.DefaultSolution();
  const std::optional<InputTrack> track = LoadSolution(solution, err);
  if (!track) return 1;
  PlayHarness play;
  const SlackReport report = MeasureSlack(play, choice.course, choice.stageNo, *stage, *track, options);
  out << StageLabel(choice.course, choice.stageNo) << ": " << solution.generic_string() << ", "
      << Seconds(report.time) << " s of play\n";
  // The gates hold at the course's own shift; another --shift only measures.
  SlackGates judged = gates;
  // For a course with a gate of 4, --shift 2 switches the verdict off: a pass at the smaller shift
  // would prove nothing about the gate. The table is still printed, followed by a note.
  judged.apply = gates.apply && options.shift == gates.shift;
  PrintSlackReport(report, judged, options.runs, out);
  if (gates.apply && !judged.apply) out << "  (the gates are judged at ±" << gates.shift << ")\n";
  // With the gates switched off GateFaults returns nothing, so the exit code then tells only
  // whether the solution clears as written.
  return report.straight && GateFaults(report, judged).empty() ? 0 : 1;
}

}  // namespace gw
