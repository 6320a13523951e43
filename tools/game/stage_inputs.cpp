/*
 * Turns a command's words into the stage and solution it works on. SplitWords sorts the words,
 * ReadStageChoice makes a StageChoice of them, and LoadStage follows that choice to a draft, a
 * shipped source or an asset; LoadSolution reads the inputs to play, for which DefaultSolution
 * supplies a path. The loaders and parsers return false or an empty optional on failure and mostly
 * write the reason to the stream they are given.
 */
#include "tools/game/stage_inputs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <system_error>

#include "engine/assets.h"
#include "stage/stage_master.h"
#include "tools/game/stage_source.h"

namespace gw {

namespace fs = std::filesystem;

// Only words starting with "--" are options, so "-5" is positional. An option with a value takes
// the next word whatever it looks like, and a repeated option keeps its last value.
bool SplitWords(const std::vector<std::string>& args, const std::vector<std::string>& withValue,
                const std::vector<std::string>& flags, Words& w, std::ostream& err) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) != 0) {
      w.positional.push_back(a);
    } else if (std::find(flags.begin(), flags.end(), a) != flags.end()) {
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

// The Has check comes first because operator[] would otherwise insert the absent option.
bool OptionNumber(Words& w, const char* name, double lo, double hi, double& v, std::ostream& err) {
  if (!w.Has(name)) return true;
  char* end = nullptr;
  v = std::strtod(w.options[name].c_str(), &end);
  // A character left over, as in "3x", refuses the value. The range test is written as a negation
  // so that NaN, which strtod accepts, fails it too.
  if (!end || *end || !(v >= lo && v <= hi)) {
    err << "goopwell: " << name << " needs a number from " << lo << " to " << hi << "\n";
    return false;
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
  // At least 1, so stage 1 is accepted even for a course whose count is zero.
  const int most = std::max(1, CategoryId::GetStageNum(course));
  // An empty word parses as 0 and an overflowing one as the largest or smallest long, so the range
  // test refuses both before the narrowing to int.
  if (!end || *end || n < 1 || n > most) {
    err << "goopwell: stage must be a number from 1 to " << most << ", not '" << stageWord << "'\n";
    return false;
  }
  stageNo = static_cast<int>(n);
  return true;
}

// Gives nothing for a directory, a missing file or one over the limit (4,194,304 bytes by
// default), and leaves the message to the caller. The error_code overloads keep the file checks
// from throwing.
std::optional<std::string> ReadText(const fs::path& path, std::size_t limit) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  if (fs::file_size(path, ec) > limit || ec) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// "stages" is looked up relative to the working directory, so the result depends on where the
// command is run.
fs::path DefaultStagesDir() {
  std::error_code ec;
  if (fs::is_directory("stages", ec)) return "stages";
  return fs::path(engine::AssetRoot()).parent_path() / "stages";
}

fs::path DefaultAssetDir() { return fs::path(engine::AssetRoot()) / "StageDatas"; }

// The number is padded to three digits: stage 3 of Short is Short/Short_003.solution under the
// stages folder.
fs::path SolutionPath(const fs::path& stagesDir, CategoryId::ID course, int stageNo) {
  const std::string& word = CategoryId::GetFileName(course);
  char number[16];
  std::snprintf(number, sizeof number, "%03d", stageNo);
  return stagesDir / word / (word + "_" + number + ".solution");
}

bool IsTitleStage(CategoryId::ID course, int stageNo) { return course == CategoryId::ZERO && stageNo == 1; }

std::string StageLabel(CategoryId::ID course, int stageNo) {
  return CategoryId::GetFileName(course) + " " + std::to_string(stageNo);
}

fs::path StageChoice::DefaultSolution() const {
  if (!draft.empty()) return fs::path(draft).replace_extension(".solution");
  return SolutionPath(stagesDir, course, stageNo);
}

// Fewer than two positional words return false without a message, while a bad course or stage has
// already been reported.
bool ReadStageChoice(Words& w, StageChoice& c, std::ostream& err) {
  if (w.positional.size() < 2 || !ParseCourseAndStage(w.positional[0], w.positional[1], c.course, c.stageNo, err))
    return false;
  // Filled in even without --source, because DefaultSolution needs it for a stage loaded from its
  // asset.
  c.stagesDir = w.Has("--stages") ? fs::path(w.options["--stages"]) : DefaultStagesDir();
  if (w.Has("--stage-file")) c.draft = w.options["--stage-file"];
  c.fromSource = w.Has("--source");
  if (!c.draft.empty() && c.fromSource) {
    err << "goopwell: --stage-file and --source name two different stages\n";
    return false;
  }
  return true;
}

std::optional<StageData> LoadStageFile(const fs::path& file, CategoryId::ID course, std::ostream& err) {
  const std::optional<std::string> text = ReadText(file);
  if (!text) {
    err << file.generic_string() << ": cannot be read\n";
    return std::nullopt;
  }
  std::string why;
  // A .txt file goes straight to the compiler. Other files are tried as an asset first, and the
  // reason for refusal is kept in case compiling fails too.
  if (file.extension() != ".txt")
    if (std::optional<StageData> asset = ReadStageText(*text, &why)) return asset;
  StageSourceOptions options;
  options.course = course;
  StageSourceResult r = CompileStageSource(*text, options);
  if (r.source) return r.source->stage;
  // The reason is empty for a .txt file, so only the compiler's errors are listed then.
  if (!why.empty()) err << file.generic_string() << ": not a stage asset (" << why << "), nor a stage source:\n";
  for (const StageSourceError& e : r.errors) err << file.generic_string() << ":" << e.line << ": " << e.message << "\n";
  return std::nullopt;
}

// A draft comes first, then the source, then the asset. The asset is returned as a copy, so
// changing it leaves the StageMaster's stage untouched.
std::optional<StageData> LoadStage(const StageChoice& c, std::ostream& err) {
  if (!c.draft.empty()) return LoadStageFile(c.draft, c.course, err);
  if (c.fromSource) return LoadStageFile(c.stagesDir / StageSourceRelPath({c.course, c.stageNo}), c.course, err);
  const StageData* stage = StageMaster::GetStageData(c.course, c.stageNo);
  if (!stage) {
    err << "goopwell: no stage asset " << StageMaster::GetStagePath(c.course, c.stageNo) << "\n";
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

// Always two decimals, so 3 becomes "3.00".
std::string Seconds(float s) {
  std::ostringstream o;
  o << std::fixed << std::setprecision(2) << s;
  return o.str();
}

}  // namespace gw
