#pragma once
// A stage's demo: the run code of its shipped solution, kept as an asset beside the stages
// (assets/Demos/<Course>_NNN.txt, written by scripts/demo_codes.py) so that the game, which
// ships without the stage sources, can play it.
#include <optional>
#include <string>

#include "core/category_id.h"
#include "progress/run_code.h"

namespace gw {

// "Demos/Short_005"
std::string StageDemoPath(CategoryId::ID course, int stageNo);
// The stage's demo run; nothing when it has none or its code does not read (or is of another stage).
std::optional<RunRecord> LoadStageDemo(CategoryId::ID course, int stageNo);

}  // namespace gw
