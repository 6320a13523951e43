/*
 * Checks a whole game's stages and prints one table row for each. FindAssets and ReadStages gather
 * the assets into a list of StageCheck records, which the later steps fill in turn: ProveStage
 * replays the solution, LintStage supplies warnings, JudgeGates measures slack and may take a pass
 * back, and PrintRow shows the outcome. The order matters, because JudgeGates counts the warnings
 * already stored and runs only for a stage that passed its proof with a solution. The totals and
 * the exit code come from the same records.
 */
#include "tools/game/check_stages_tool.h"

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>

#include "tools/game/gate_waivers.h"
#include "tools/game/slack_gates.h"
#include "tools/game/slack_measure.h"
#include "tools/game/stage_inputs.h"
#include "tools/game/stage_lint.h"
#include "tools/game/stage_proof.h"
#include "tools/game/stage_source.h"

namespace gw {
namespace {

namespace fs = std::filesystem;

constexpr const char* CHECK_USAGE = "usage: goopwell check-stages [SRC_DIR] [ASSET_DIR] [--runs N]\n";

// One row of the table.
struct StageCheck {
  StageName name;
  fs::path asset;
  std::string label;
  // Empty when the asset did not read; readFault then says why.
  std::optional<StageData> stage;
  std::string readFault;
  std::vector<StageSourceAllow> allows;  // from its source
  // Empty when the asset or its solution could not be loaded, so there was nothing to replay.
  std::optional<Proof> proof;
  // Set only by JudgeGates; an empty value means that the gates were not measured.
  std::optional<SlackReport> slack;
  std::vector<std::string> faults;  // gate faults
  std::vector<LintWarning> lint;
  // Looked up only in JudgeGates, so a stage that fails its proof is not counted as waived even if
  // the list names it.
  bool waived = false;
  // Set by ProveStage from the replay alone; JudgeGates can only turn it off.
  bool passed = false;
  std::string result;
  // Warnings not acknowledged; these alone count against a stage.
  int OpenWarnings() const {
    return static_cast<int>(std::count_if(lint.begin(), lint.end(), [](const LintWarning& w) { return !w.Acknowledged(); }));
  }
};

// The stars a player can win today, course by course: a clear of a proved stage with every
// star trap its solution holds, against the course's full count.
void PrintStarsToWin(const std::vector<StageCheck>& checks, std::ostream& out) {
  int won[CategoryId::NUM] = {};
  // One star for the clear plus one for each star trap taken: a goal with 2 traps adds 3. A pass
  // without a goal adds nothing.
  for (const StageCheck& c : checks)
    if (c.passed && c.proof && c.proof->outcome.goal) won[c.name.course] += 1 + c.proof->outcome.stars;
  int all = 0;
  out << "stars to win:";
  for (int id = CategoryId::SHORT; id < CategoryId::NUM; ++id) {
    const auto course = static_cast<CategoryId::ID>(id);
    out << " " << CategoryId::GetShortLabel(course, true) << " " << won[id] << "/" << CategoryId::GetCategoryStarNum(course)
        << (id + 1 < CategoryId::NUM ? "," : ";");
    all += won[id];
  }
  out << " " << all << " of " << CategoryId::CalcTotalStarNum() << "\n";
}

// Every asset read, with the "allow" lines of its source.
std::vector<StageCheck> ReadStages(const std::map<StageName, fs::path>& assets, const fs::path& stagesDir) {
  std::vector<StageCheck> all;
  for (const auto& [name, path] : assets) {
    StageCheck c;
    c.name = name;
    c.asset = path;
    c.label = StageLabel(name.course, name.stageNo);
    std::string why;
    if (const std::optional<std::string> text = ReadText(path)) c.stage = ReadStageText(*text, &why);
    else why = "cannot be read";
    if (!c.stage) c.readFault = why;
    // A source that is absent or does not compile is no fault here; the stage just has no allow
    // lines.
    if (const std::optional<std::string> src = ReadText(stagesDir / StageSourceRelPath(name))) {
      StageSourceResult r = CompileStageSource(*src, StageSourceOptions{name.course});
      if (r.source) c.allows = r.source->allows;
    }
    all.push_back(std::move(c));
  }
  return all;
}

// An empty code marks a place in the grid without a room, so it is not counted.
int CountRooms(const StageData& stage) {
  int n = 0;
  for (const FloorData& row : stage.FLOOR_LIST)
    for (const std::string& code : row.ROOM_CODE_LIST) n += code.empty() ? 0 : 1;
  return n;
}

// Keyed by stage name, so the table's order does not depend on the order in which the folder is
// walked. If two files parse to the same name, the one found later replaces the other.
std::map<StageName, fs::path> FindAssets(const fs::path& assetDir, std::ostream& err) {
  std::map<StageName, fs::path> assets;
  std::error_code ec;
  // The error-code forms do not throw: a folder that cannot be opened gives an empty map.
  for (fs::recursive_directory_iterator it(assetDir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".stage") continue;
    // The name is parsed from the path below assetDir, with forward slashes on every platform.
    const std::string rel = fs::relative(it->path(), assetDir, ec).generic_string();
    if (std::optional<StageName> name = ParseStageAssetName(rel)) assets[*name] = it->path();
    else err << it->path().generic_string() << ": not named like a stage asset, left out\n";
  }
  return assets;
}

// Replays the stage with its solution; the result says why when it fails.
void ProveStage(const fs::path& stagesDir, StageCheck& c, std::optional<InputTrack>& track) {
  const StageName& name = c.name;
  if (!c.stage) {
    c.result = "FAIL: asset does not read (" + c.readFault + ")";
    return;
  }
  // The title stage has no solution to load. Its track stays empty, which also makes the caller
  // skip the gates.
  const bool idle = IsTitleStage(name.course, name.stageNo);
  if (!idle) {
    std::ostringstream err;
    track = LoadSolution(SolutionPath(stagesDir, name.course, name.stageNo), err);
    if (!track) {
      c.result = "FAIL: " + err.str().substr(0, err.str().size() - 1);
      return;
    }
  }
  c.proof = Prove(name.course, name.stageNo, *c.stage, track ? &*track : nullptr);
  const Proof& p = *c.proof;
  // The first reason that fits is shown, so straying hides a missing goal, and a missing goal
  // hides missing star traps.
  if (p.passed) c.result = p.idle ? "ok (idle 60 s)" : "ok";
  else if (p.idle) c.result = "FAIL: the idle slime died";
  else if (p.outcome.strayFrames > 0) c.result = "FAIL: the slime strayed out of the shown room";
  else if (!p.outcome.goal) c.result = "FAIL: no goal";
  else c.result = "FAIL: star traps missing";
  c.passed = p.passed;
}

// The gates and the static checks, for a proved stage with a solution; the waiver list decides
// what a shortfall means.
void JudgeGates(const InputTrack& track, int runs, const GateWaivers& waivers, StageCheck& c) {
  const StageName& name = c.name;
  const SlackGates gates = GatesOf(name.course);
  SlackOptions options;
  // Slack is measured at the shift the course's gates ask for, so that GateFaults compares like
  // with like.
  options.shift = gates.shift;
  options.runs = runs;
  PlayHarness play;
  c.slack = MeasureSlack(play, name.course, name.stageNo, *c.stage, track, options);
  c.faults = GateFaults(*c.slack, gates);
  c.waived = waivers.Waived(name.course, name.stageNo);
  // Needs c.lint to be filled already; otherwise the stage would seem to have no warnings.
  const int open = c.OpenWarnings();
  const std::string lint = std::to_string(open) + (open == 1 ? " warning" : " warnings");
  // A waiver that is no longer needed fails the stage, so the list cannot keep stale entries.
  if (c.waived && c.faults.empty() && open == 0) {
    c.passed = false;
    c.result = "FAIL: waived, but meets the gates: remove it from gate-waivers.list";
  } else if (c.waived) {
    // passed stays true from the proof: the waiver covers gate faults and open warnings alike.
    c.result = "ok, waived (" + std::to_string(c.faults.size()) + " short of the gates, " + lint + ")";
  } else if (!c.faults.empty()) {
    c.passed = false;
    // Shows the first fault only: three faults end in "(and 2 more)". PrintRow lists the others
    // below the row.
    c.result = "FAIL: " + c.faults.front() + (c.faults.size() > 1 ? " (and " + std::to_string(c.faults.size() - 1) + " more)" : "");
  } else if (open > 0) {
    c.passed = false;
    c.result = "FAIL: " + lint + " of the static checks";
  }
}

// A dash stands for a timing that has no value, such as a gap that does not occur.
std::string Frames(int n) { return n == KeyTiming::NONE ? "-" : std::to_string(n); }

void PrintHeader(std::ostream& out) {
  out << std::left << std::setw(11) << "stage" << std::setw(6) << "rooms" << std::setw(6) << "traps" << std::setw(5)
      << "goal" << std::setw(6) << "stars" << std::setw(9) << "time" << std::setw(7) << "deaths" << std::setw(10)
      << "slack" << std::setw(7) << "stage" << std::setw(5) << "hold" << std::setw(5) << "gap"
      << "result\n";
}

void PrintRow(const StageCheck& c, std::ostream& out) {
  const Proof* p = c.proof ? &*c.proof : nullptr;
  const SlackReport* s = c.slack ? &*c.slack : nullptr;
  // An idle replay has no goal to reach, so its goal and stars columns show dashes.
  const bool play = p && !p->idle;
  out << std::left << std::setw(11) << c.label << std::setw(6) << (c.stage ? std::to_string(CountRooms(*c.stage)) : "-")
      << std::setw(6) << (p ? std::to_string(p->outcome.starTraps) : "-") << std::setw(5)
      << (play ? (p->outcome.goal ? "yes" : "no") : "-") << std::setw(6) << (play ? std::to_string(p->outcome.stars) : "-")
      << std::setw(9) << (p ? Seconds(p->outcome.time) + " s" : "-") << std::setw(7)
      << (p ? std::to_string(p->outcome.deaths) : "-") << std::setw(10)
      << (s ? Percent(s->WorstRoomShare()) + " ±" + std::to_string(s->shift) : "-") << std::setw(7)
      << (s ? Percent(s->stage.Share()) : "-") << std::setw(5) << (s ? Frames(s->timing.shortestHold) : "-")
      << std::setw(5) << (s ? Frames(s->timing.shortestGap) : "-") << std::setw(5) << c.OpenWarnings() << c.result << "\n";
  // The shortfalls of a waived stage are accepted, so its row gives only their number.
  if (c.waived) return;
  // Starts at 1 because the result column already holds fault 0.
  for (size_t i = 1; i < c.faults.size(); ++i) out << "             " << c.faults[i] << "\n";
  for (const LintWarning& w : c.lint)
    if (!w.Acknowledged()) out << "             " << FormatWarning(c.label, w) << "\n";
}

}  // namespace

int RunCheckStages(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Words w;
  // OptionNumber writes a double; its upper limit of 100000 keeps the later cast to int in range.
  double runs = 100;
  if (!SplitWords(args, {"--runs"}, {}, w, err) || w.positional.size() > 2 || !OptionNumber(w, "--runs", 1, 100000, runs, err)) {
    err << CHECK_USAGE;
    // 2 means a wrong command line; 1 means that the check itself failed or could not start.
    return 2;
  }
  const fs::path stagesDir = !w.positional.empty() ? fs::path(w.positional[0]) : DefaultStagesDir();
  const fs::path assetDir = w.positional.size() > 1 ? fs::path(w.positional[1]) : DefaultAssetDir();
  std::error_code ec;
  if (!fs::is_directory(assetDir, ec)) {
    err << assetDir.generic_string() << ": not a folder\n";
    return 1;
  }
  std::vector<std::string> waiverFaults;
  // Without a readable list the stages are still proved and linted, but no gates are judged and
  // the exit code is 1.
  const std::optional<GateWaivers> waivers = ReadGateWaivers((stagesDir / "gate-waivers.list").string(), waiverFaults);
  for (const std::string& f : waiverFaults) err << f << "\n";
  const std::map<StageName, fs::path> assets = FindAssets(assetDir, err);
  if (assets.empty()) {
    err << assetDir.generic_string() << ": no stage assets\n";
    return 1;
  }
  PrintHeader(out);
  std::vector<StageCheck> checks = ReadStages(assets, stagesDir);
  // Each entry points into checks, so that vector must not grow or shrink from here on. The list
  // is completed before the loop because LintStage gets all the stages along with the one it looks
  // at.
  std::vector<StageLintInput> game;
  for (const StageCheck& c : checks) game.push_back({c.label, c.stage ? &*c.stage : nullptr, c.allows});
  int passed = 0, withinGates = 0, waived = 0;
  for (size_t i = 0; i < checks.size(); ++i) {
    StageCheck& c = checks[i];
    std::optional<InputTrack> track;
    ProveStage(stagesDir, c, track);
    c.lint = LintStage(game[i], game);
    // An empty track is the idle title stage, which has no key timing to measure.
    if (c.passed && track && waivers) JudgeGates(*track, static_cast<int>(runs), *waivers, c);
    PrintRow(c, out);
    passed += c.passed ? 1 : 0;
    // Counted apart from passed: a waived stage that meets everything counts here although it
    // fails.
    withinGates += c.slack && c.faults.empty() && c.OpenWarnings() == 0 ? 1 : 0;
    waived += c.waived ? 1 : 0;
  }
  PrintStarsToWin(checks, out);
  const int total = static_cast<int>(assets.size());
  out << passed << " of " << total << " stages pass; " << withinGates << " within the player gates, " << waived
      << " waived (" << (stagesDir / "gate-waivers.list").generic_string() << ")\n";
  // Waived stages count as passed, so they do not spoil the exit code.
  return passed == total && waivers ? 0 : 1;
}

}  // namespace gw
