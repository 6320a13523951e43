#pragma once
// Stage sources: the text a person writes for one stage (docs/stages.md), compiled into the
// StageData that the game ships as a .stage file (docs/stage-format.md).
//
//   title First steps
//   rooms 1 1
//   start 0 0
//   room 0 0
//   legend 1 move dx=4 time=40
//   #............#      <- 15 rows of 14 cells, the top row first
//   ...
//
// Compiling never throws and never trusts the text: every fault is reported with its line, and
// a source with any fault gives no stage at all.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/category_id.h"
#include "stage/stage_data.h"

namespace gw {

struct StageSourceError {
  int line = 0;  // 1-based line of the source; 0 when the fault is not on one line
  std::string message;
  bool operator==(const StageSourceError&) const = default;
};

// A room that the source declares, with the notes written for it.
struct StageSourceRoom {
  int areaX = 0;
  int areaY = 0;
  int line = 0;  // the "room X Y" line
  std::vector<std::string> notes;
};

// An "allow CHECK reason..." line: a warning of the static checks that the author acknowledges
// (tools/game/stage_lint.h), for the whole stage or, inside a room's section, for that room.
struct StageSourceAllow {
  std::string check;
  std::string reason;
  int line = 0;
  int areaX = -1, areaY = -1;  // the room, or -1 for the whole stage
};

struct StageSource {
  std::string title;
  std::vector<std::string> notes;
  std::vector<StageSourceAllow> allows;
  std::vector<StageSourceRoom> rooms;  // in file order
  StageData stage;
};

struct StageSourceOptions {
  // When set, the stage must also follow the rules of its course: the title stage (ZERO) holds
  // nothing that hurts, moves on its own or reacts to the slime (no needles, monsters, flags
  // or star traps); a playable stage has exactly one goal flag and one star trap fewer than
  // its course's star count, at most one per room.
  std::optional<CategoryId::ID> course;
};

struct StageSourceResult {
  std::optional<StageSource> source;     // set exactly when errors is empty
  std::vector<StageSourceError> errors;  // in line order; at most MAX_ERRORS (+1 saying so)
  static constexpr std::size_t MAX_ERRORS = 50;
};

// The largest source that is read at all.
inline constexpr std::size_t MAX_STAGE_SOURCE_BYTES = 1 << 20;

StageSourceResult CompileStageSource(std::string_view text, const StageSourceOptions& options = {});

// --- names: a source is <Course>/<Course>_NNN.txt below the source folder, its asset
// <Course>/Stage<Course>_NNN.stage below the asset folder (NNN at least three digits) ---

struct StageName {
  CategoryId::ID course = CategoryId::ZERO;
  int stageNo = 0;
  bool operator==(const StageName&) const = default;
  auto operator<=>(const StageName&) const = default;
};

// "Short/Short_007.txt" -> {SHORT, 7}. Nothing for any other shape, an unknown course, or a
// number outside 1 .. the course's stage count.
std::optional<StageName> ParseStageSourceName(std::string_view relPath);
// "Short/StageShort_007.stage" -> {SHORT, 7}, with the same checks.
std::optional<StageName> ParseStageAssetName(std::string_view relPath);
std::string StageSourceRelPath(const StageName& name);  // "Short/Short_007.txt"
std::string StageAssetRelPath(const StageName& name);   // "Short/StageShort_007.stage"

// The bytes of the .stage file compiled from a source: the stage file with a comment line that
// names its source. Nothing when the stage cannot be stored (see WriteStageText).
std::optional<std::string> StageAssetText(const StageData& stage, const StageName& name);

}  // namespace gw
