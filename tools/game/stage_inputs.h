#pragma once
// Where the stage tools (replay, check-stages, slack, solve, stage-pictures) get their stage and
// solution: the command's words, the shipped asset or source, a draft file, a solution script.
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/category_id.h"
#include "tools/game/play_harness.h"
#include "stage/stage_data.h"

namespace gw {

// The words of a command: positional ones and the --options ("--source" -> "" for a flag).
struct Words {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;
  bool Has(const std::string& option) const { return options.count(option) > 0; }
};
bool SplitWords(const std::vector<std::string>& args, const std::vector<std::string>& withValue,
                const std::vector<std::string>& flags, Words& w, std::ostream& err);
// A --option's number within [lo, hi] (v keeps its value when the option is absent).
bool OptionNumber(Words& w, const char* name, double lo, double hi, double& v, std::ostream& err);
bool ParseCourseAndStage(const std::string& courseWord, const std::string& stageWord, CategoryId::ID& course,
                         int& stageNo, std::ostream& err);

std::optional<std::string> ReadText(const std::filesystem::path& path, std::size_t limit = 1 << 22);
// The stage sources: "stages" here, or the one beside the asset folder.
std::filesystem::path DefaultStagesDir();
std::filesystem::path DefaultAssetDir();
std::filesystem::path SolutionPath(const std::filesystem::path& stagesDir, CategoryId::ID course, int stageNo);
bool IsTitleStage(CategoryId::ID course, int stageNo);
std::string StageLabel(CategoryId::ID course, int stageNo);  // "Short 3"

// The stage a command plays: with --stage-file FILE a draft (a source, compiled for the course,
// or a compiled asset); with --source the shipped source under --stages DIR; else the asset.
struct StageChoice {
  CategoryId::ID course = CategoryId::ZERO;
  int stageNo = 1;
  std::filesystem::path stagesDir;
  std::filesystem::path draft;  // empty unless --stage-file
  bool fromSource = false;
  // The solution that goes with it: beside the draft (FILE with .solution), else the shipped one.
  std::filesystem::path DefaultSolution() const;
};
// Reads COURSE STAGE (the first two positional words) and --stage-file, --source, --stages.
bool ReadStageChoice(Words& w, StageChoice& c, std::ostream& err);
std::optional<StageData> LoadStage(const StageChoice& c, std::ostream& err);
// A draft: a stage source (compiled for the course) or an asset, told apart by the text.
std::optional<StageData> LoadStageFile(const std::filesystem::path& file, CategoryId::ID course, std::ostream& err);
std::optional<InputTrack> LoadSolution(const std::filesystem::path& path, std::ostream& err);

std::string Seconds(float s);  // "12.35"

}  // namespace gw
