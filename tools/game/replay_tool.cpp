#include "tools/game/replay_tool.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/assets.h"
#include "objects/unit_slime.h"
#include "tools/game/play_harness.h"
#include "tools/game/stage_solver.h"
#include "world/stage_data.h"
#include "world/stage_master.h"
#include "world/stage_source.h"

namespace gw {
namespace {

namespace fs = std::filesystem;

// The title stage has no goal; it is proved by an idle slime surviving this long.
constexpr int kIdleFrames = 60 * 60;

std::optional<std::string> ReadText(const fs::path& path, std::size_t limit = 1 << 22) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  if (fs::file_size(path, ec) > limit || ec) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

fs::path DefaultStagesDir() {
  std::error_code ec;
  if (fs::is_directory("stages", ec)) return "stages";
  return fs::path(engine::AssetRoot()).parent_path() / "stages";
}

fs::path DefaultAssetDir() { return fs::path(engine::AssetRoot()) / "StageDatas"; }

std::string Three(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%03d", n);
  return buf;
}

fs::path SolutionPath(const fs::path& stagesDir, CategoryId::ID course, int stageNo) {
  const std::string& word = CategoryId::GetFileName(course);
  return stagesDir / word / (word + "_" + Three(stageNo) + ".solution");
}

bool IsTitleStage(CategoryId::ID course, int stageNo) { return course == CategoryId::ZERO && stageNo == 1; }

int CountRooms(const StageData& stage) {
  int n = 0;
  for (const FloorData& row : stage.FLOOR_LIST)
    for (const std::string& code : row.ROOM_CODE_LIST) n += code.empty() ? 0 : 1;
  return n;
}

// The words of a command: positional ones and the --options.
struct Words {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;  // "--source" -> "" for a flag
};

bool SplitWords(const std::vector<std::string>& args, const std::vector<std::string>& withValue,
                const std::vector<std::string>& flags, Words& w, std::ostream& err) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) != 0) {
      w.positional.push_back(a);
      continue;
    }
    if (std::find(flags.begin(), flags.end(), a) != flags.end()) {
      w.options[a] = "";
    } else if (std::find(withValue.begin(), withValue.end(), a) != withValue.end()) {
      if (i + 1 >= args.size()) {
        err << "goopwell: " << a << " needs a value\n";
        return false;
      }
      w.options[a] = args[++i];
    } else {
      err << "goopwell: unknown option '" << a << "'\n";
      return false;
    }
  }
  return true;
}

bool ParseCourseAndStage(const std::string& courseWord, const std::string& stageWord, CategoryId::ID& course,
                         int& stageNo, std::ostream& err) {
  if (!CourseFromWord(courseWord, course)) {
    err << "goopwell: unknown course '" << courseWord << "' (Zero, Short, Middle, Long, Hard)\n";
    return false;
  }
  char* end = nullptr;
  const long n = std::strtol(stageWord.c_str(), &end, 10);
  const int most = std::max(1, CategoryId::GetStageNum(course));
  if (!end || *end || n < 1 || n > most) {
    err << "goopwell: stage must be a number from 1 to " << most << ", not '" << stageWord << "'\n";
    return false;
  }
  stageNo = static_cast<int>(n);
  return true;
}

// The stage to play: its asset, or its source compiled in memory.
std::optional<StageData> LoadStage(CategoryId::ID course, int stageNo, bool fromSource, const fs::path& stagesDir,
                                   std::ostream& err) {
  if (fromSource) {
    const fs::path path = stagesDir / StageSourceRelPath({course, stageNo});
    const std::optional<std::string> text = ReadText(path);
    if (!text) {
      err << path.generic_string() << ": cannot be read\n";
      return std::nullopt;
    }
    StageSourceOptions options;
    options.course = course;
    StageSourceResult r = CompileStageSource(*text, options);
    for (const StageSourceError& e : r.errors) err << path.generic_string() << ":" << e.line << ": " << e.message << "\n";
    if (!r.source) return std::nullopt;
    return r.source->stage;
  }
  const StageData* stage = StageMaster::GetStageData(course, stageNo);
  if (!stage) {
    err << "goopwell: no stage asset " << StageMaster::GetStagePath(course, stageNo) << "\n";
    return std::nullopt;
  }
  return *stage;
}

std::optional<InputTrack> LoadSolution(const fs::path& path, std::ostream& err) {
  const std::optional<std::string> text = ReadText(path);
  if (!text) {
    err << path.generic_string() << ": cannot be read\n";
    return std::nullopt;
  }
  InputTrack track;
  std::string why;
  if (!ScriptToTrack(*text, track, why)) {
    err << path.generic_string() << ": " << why << "\n";
    return std::nullopt;
  }
  return track;
}

std::string Seconds(float s) {
  std::ostringstream o;
  o << std::fixed << std::setprecision(2) << s;
  return o.str();
}

struct Proof {
  PlayOutcome outcome;
  bool idle = false;  // the title stage's idle run
  bool passed = false;
};

// Plays a stage from its start in a fresh play: with the track, or idle for the title stage
// when there is no track.
Proof Prove(CategoryId::ID course, int stageNo, const StageData& stage, const InputTrack* track) {
  Proof p;
  PlayHarness play;
  play.Start(course, stageNo, stage);
  if (!track && IsTitleStage(course, stageNo)) {
    p.idle = true;
    for (int i = 0; i < kIdleFrames; ++i) play.Step(KEY_NONE);
    p.outcome = play.Outcome();
    p.passed = p.outcome.deaths == 0 && play.Slime().IsLive();
    return p;
  }
  p.outcome = play.Run(track ? *track : InputTrack{});
  p.passed = p.outcome.Cleared() && p.outcome.finished;
  return p;
}

std::string JsonLine(CategoryId::ID course, int stageNo, const Proof& p) {
  std::ostringstream o;
  o << "{\"course\": \"" << CategoryId::GetFileName(course) << "\", \"stage\": " << stageNo
    << ", \"goal\": " << (p.outcome.goal ? "true" : "false") << ", \"stars\": " << p.outcome.stars
    << ", \"star_traps\": " << p.outcome.starTraps << ", \"time\": " << Seconds(p.outcome.time)
    << ", \"deaths\": " << p.outcome.deaths;
  if (p.outcome.strayFrames > 0) o << ", \"stray_frames\": " << p.outcome.strayFrames;
  if (p.idle) o << ", \"idle\": true, \"survived\": " << (p.passed ? "true" : "false");
  o << "}";
  return o.str();
}

constexpr const char* REPLAY_USAGE = "usage: goopwell replay COURSE STAGE [SOLUTION] [--source] [--stages DIR]\n";
constexpr const char* CHECK_USAGE = "usage: goopwell check-stages [SRC_DIR] [ASSET_DIR]\n";
constexpr const char* SOLVE_USAGE =
    "usage: goopwell solve COURSE STAGE [--out FILE] [--seconds N] [--jobs N] [--seed N] [--source] [--stages DIR]\n";
constexpr const char* PICTURES_USAGE = "usage: goopwell stage-pictures COURSE STAGE OUTDIR [--source] [--stages DIR]\n";

}  // namespace

int RunReplayTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Words w;
  if (!SplitWords(args, {"--stages"}, {"--source"}, w, err) || w.positional.size() < 2 || w.positional.size() > 3) {
    err << REPLAY_USAGE;
    return 2;
  }
  CategoryId::ID course{};
  int stageNo = 0;
  if (!ParseCourseAndStage(w.positional[0], w.positional[1], course, stageNo, err)) return 2;
  const fs::path stagesDir = w.options.count("--stages") ? fs::path(w.options["--stages"]) : DefaultStagesDir();
  const std::optional<StageData> stage = LoadStage(course, stageNo, w.options.count("--source") > 0, stagesDir, err);
  if (!stage) return 1;
  std::optional<InputTrack> track;
  const fs::path solution = w.positional.size() == 3 ? fs::path(w.positional[2]) : SolutionPath(stagesDir, course, stageNo);
  std::error_code ec;
  const bool optional = w.positional.size() < 3 && IsTitleStage(course, stageNo) && !fs::exists(solution, ec);
  if (!optional) {
    track = LoadSolution(solution, err);
    if (!track) return 1;
  }
  const Proof p = Prove(course, stageNo, *stage, track ? &*track : nullptr);
  out << JsonLine(course, stageNo, p) << "\n";
  return p.passed ? 0 : 1;
}

int RunCheckStages(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() > 2 || (!args.empty() && args[0].rfind("--", 0) == 0)) {
    err << CHECK_USAGE;
    return 2;
  }
  const fs::path stagesDir = !args.empty() ? fs::path(args[0]) : DefaultStagesDir();
  const fs::path assetDir = args.size() > 1 ? fs::path(args[1]) : DefaultAssetDir();
  std::error_code ec;
  if (!fs::is_directory(assetDir, ec)) {
    err << assetDir.generic_string() << ": not a folder\n";
    return 1;
  }
  std::map<StageName, fs::path> assets;
  for (fs::recursive_directory_iterator it(assetDir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".stage") continue;
    const std::string rel = fs::relative(it->path(), assetDir, ec).generic_string();
    if (std::optional<StageName> name = ParseStageAssetName(rel)) assets[*name] = it->path();
    else err << it->path().generic_string() << ": not named like a stage asset, left out\n";
  }
  if (assets.empty()) {
    err << assetDir.generic_string() << ": no stage assets\n";
    return 1;
  }
  out << std::left << std::setw(12) << "stage" << std::setw(7) << "rooms" << std::setw(7) << "traps" << std::setw(6)
      << "goal" << std::setw(7) << "stars" << std::setw(10) << "time" << std::setw(8) << "deaths"
      << "result\n";
  int passed = 0;
  for (const auto& [name, path] : assets) {
    const std::string label = CategoryId::GetFileName(name.course) + " " + std::to_string(name.stageNo);
    std::string result;
    std::optional<Proof> proof;
    std::optional<StageData> stage;
    if (const std::optional<std::string> text = ReadText(path)) {
      std::string why;
      stage = ReadStageText(*text, &why);
      if (!stage) result = "FAIL: asset does not read (" + why + ")";
    } else {
      result = "FAIL: asset cannot be read";
    }
    if (stage) {
      const fs::path solution = SolutionPath(stagesDir, name.course, name.stageNo);
      std::optional<InputTrack> track;
      const bool idle = IsTitleStage(name.course, name.stageNo);
      if (!idle) {
        std::ostringstream why;
        track = LoadSolution(solution, why);
        if (!track) result = "FAIL: " + why.str().substr(0, why.str().size() - 1);
      }
      if (idle || track) {
        proof = Prove(name.course, name.stageNo, *stage, track ? &*track : nullptr);
        if (proof->passed) result = proof->idle ? "ok (idle 60 s)" : "ok";
        else if (proof->idle) result = "FAIL: the idle slime died";
        else if (proof->outcome.strayFrames > 0) result = "FAIL: the slime strayed out of the shown room";
        else if (!proof->outcome.goal) result = "FAIL: no goal";
        else result = "FAIL: star traps missing";
      }
    }
    const bool ok = proof && proof->passed;
    passed += ok ? 1 : 0;
    out << std::left << std::setw(12) << label << std::setw(7) << (stage ? std::to_string(CountRooms(*stage)) : "-")
        << std::setw(7) << (proof ? std::to_string(proof->outcome.starTraps) : "-") << std::setw(6)
        << (proof && !proof->idle ? (proof->outcome.goal ? "yes" : "no") : "-") << std::setw(7)
        << (proof && !proof->idle ? std::to_string(proof->outcome.stars) : "-") << std::setw(10)
        << (proof ? Seconds(proof->outcome.time) + " s" : "-") << std::setw(8)
        << (proof ? std::to_string(proof->outcome.deaths) : "-") << result << "\n";
  }
  const int total = static_cast<int>(assets.size());
  out << passed << " of " << total << " stages pass\n";
  return passed == total ? 0 : 1;
}

int RunSolveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Words w;
  if (!SplitWords(args, {"--out", "--seconds", "--jobs", "--seed", "--stages"}, {"--source", "--quiet"}, w, err) ||
      w.positional.size() != 2) {
    err << SOLVE_USAGE;
    return 2;
  }
  CategoryId::ID course{};
  int stageNo = 0;
  if (!ParseCourseAndStage(w.positional[0], w.positional[1], course, stageNo, err)) return 2;
  SolveOptions options;
  auto number = [&](const char* name, double lo, double hi, double& v) {
    if (!w.options.count(name)) return true;
    char* end = nullptr;
    v = std::strtod(w.options[name].c_str(), &end);
    if (!end || *end || !(v >= lo && v <= hi)) {
      err << "goopwell: " << name << " needs a number from " << lo << " to " << hi << "\n";
      return false;
    }
    return true;
  };
  double seconds = options.seconds, jobs = 0, seed = options.seed;
  if (!number("--seconds", 1, 86400, seconds) || !number("--jobs", 1, 64, jobs) || !number("--seed", 0, 4e9, seed))
    return 2;
  options.seconds = seconds;
  options.jobs = static_cast<int>(jobs);
  options.seed = static_cast<uint32_t>(seed);
  if (!w.options.count("--quiet")) options.log = &err;
  const fs::path stagesDir = w.options.count("--stages") ? fs::path(w.options["--stages"]) : DefaultStagesDir();
  const std::optional<StageData> stage = LoadStage(course, stageNo, w.options.count("--source") > 0, stagesDir, err);
  if (!stage) return 1;
  if (IsTitleStage(course, stageNo)) {
    err << "goopwell: the title stage has no goal to solve\n";
    return 1;
  }
  const SolveResult r = SolveStage(course, stageNo, *stage, options);
  const std::string label = CategoryId::GetFileName(course) + " " + std::to_string(stageNo);
  if (!r.solved) {
    out << label << ": no solution found in " << Seconds(static_cast<float>(r.seconds)) << " s (" << r.trials
        << " trials, " << r.cells << " states)\n";
    return 1;
  }
  const fs::path outPath = w.options.count("--out") ? fs::path(w.options["--out"]) : SolutionPath(stagesDir, course, stageNo);
  const std::string script = TrackToScript(
      r.track, {label + ": a solution for the standard slime, played from the stage's start in 1/60 s frames",
                "(goopwell replay " + CategoryId::GetFileName(course) + " " + std::to_string(stageNo) +
                    "); the goal with every star trap at " + Seconds(r.outcome.time) + " s of play"});
  std::error_code ec;
  if (outPath.has_parent_path()) fs::create_directories(outPath.parent_path(), ec);
  std::ofstream file(outPath, std::ios::binary | std::ios::trunc);
  file << script;
  file.close();
  if (!file) {
    err << outPath.generic_string() << ": cannot be written\n";
    return 1;
  }
  out << label << ": solved in " << Seconds(static_cast<float>(r.seconds)) << " s (" << r.trials << " trials, "
      << r.frames << " frames, " << r.cells << " states); play time " << Seconds(r.outcome.time) << " s, written to "
      << outPath.generic_string() << "\n";
  return 0;
}

int RunStagePictures(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Words w;
  if (!SplitWords(args, {"--stages"}, {"--source"}, w, err) || w.positional.size() != 3) {
    err << PICTURES_USAGE;
    return 2;
  }
  CategoryId::ID course{};
  int stageNo = 0;
  if (!ParseCourseAndStage(w.positional[0], w.positional[1], course, stageNo, err)) return 2;
  const fs::path stagesDir = w.options.count("--stages") ? fs::path(w.options["--stages"]) : DefaultStagesDir();
  const std::optional<StageData> stage = LoadStage(course, stageNo, w.options.count("--source") > 0, stagesDir, err);
  if (!stage) return 1;
  const fs::path dir = w.positional[2];
  std::error_code ec;
  fs::create_directories(dir, ec);
  PlayHarness play;
  play.Start(course, stageNo, *stage);
  const std::string base = CategoryId::GetFileName(course) + "_" + Three(stageNo);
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
