#pragma once
// The facts of a course's shipped stages for the stage docs: rooms, the kinds of things the
// stage uses, star traps, the time of its solution (its par) and the solution's slack.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/category_id.h"
#include "tools/game/slack_measure.h"

namespace gw {

struct StageFacts {
  int stageNo = 0;
  std::string title;
  int rooms = 0;
  int starTraps = 0;
  std::vector<std::string> kinds;  // "move", "lift", "bat", "checkpoint", ...
  bool proved = false;             // the solution clears the stage
  float par = 0;                   // seconds of play of the shipped solution
  std::optional<SlackReport> slack;  // at the course's shift
};

// Every stage of the course that has a source and a solution below `stagesDir`, played from its
// asset, `runs` runs per room.
std::vector<StageFacts> GatherCourse(CategoryId::ID course, const std::filesystem::path& stagesDir, int runs);

// The kinds a stage's rooms hold, in a fixed order.
std::vector<std::string> KindsOf(const StageData& stage);

// A Markdown table: stage, title, rooms, kinds, star traps, par, worst room's slack, the
// stage's slack, shortest hold and re-press gap.
std::string FactsTable(CategoryId::ID course, const std::vector<StageFacts>& facts);

}  // namespace gw
