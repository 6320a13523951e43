#pragma once
// Static checks of a compiled stage: places that make a stage unfair or dull although it can be
// solved. Each finding is a warning with the name of its check; a stage source acknowledges one
// with "allow CHECK reason..." (for the whole stage, or inside a room's section for that room).
//
//   needle-near-start  a needle within 1.5 units of the stage's start or of a checkpoint
//   needle-at-entry    a needle within 1.5 units of a room's edge where the way enters it
//   lift-flush         a lift whose top is flush with the floor beside it: walking onto it does
//                      not start it, only landing on it does
//   hazard-gap         a one-cell gap between two needles on a floor, too wide together to jump
//                      over: the slime must stop in it
//   same-room          a room with the same code as another room of the game
//   near-copy          a room that looks like another room of the game: at least 90 % of the
//                      cells that either room fills are filled alike in both (RoomSimilarity)
//   unknown-allow      an "allow" line that names no check
#include <string>
#include <vector>

#include "core/category_id.h"
#include "stage/stage_data.h"
#include "tools/game/stage_source.h"

namespace gw {

struct StageLintInput {
  std::string label;  // "Short 3"
  const StageData* stage = nullptr;
  std::vector<StageSourceAllow> allows;
};

struct LintWarning {
  std::string check;
  int areaX = -1, areaY = -1;  // -1: the whole stage
  std::string message;
  std::string allowedBecause;  // the reason of the "allow" line that acknowledges it
  bool Acknowledged() const { return !allowedBecause.empty(); }
};

// `game` holds the stages of the whole game for the checks across stages (it may hold `stage`).
std::vector<LintWarning> LintStage(const StageLintInput& stage, const std::vector<StageLintInput>& game);
const std::vector<std::string>& LintCheckNames();

// The share of the cells that either room fills which both fill with the same kind of thing
// (solid, moving block, needle, monster, flag, star): 1 for rooms that look alike cell by cell.
double RoomSimilarity(const std::string& codeA, const std::string& codeB);

// "Short 3 room 1 0: needle-at-entry: ..." (with "(allowed: reason)" when acknowledged).
std::string FormatWarning(const std::string& label, const LintWarning& w);

}  // namespace gw
