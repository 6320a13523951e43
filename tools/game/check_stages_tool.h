#pragma once
// goopwell check-stages [SRC_DIR] [ASSET_DIR] [--runs N]
//     proves every .stage asset below ASSET_DIR: replays it with its solution from SRC_DIR (the
//     title stage idle), measures the solution's slack at its course's gates (slack_gates.h,
//     N runs per room, default 100) and reads the static checks of its source (stage_lint.h).
//     Prints a table; exit 0 only when every stage is proved and every stage that
//     SRC_DIR/gate-waivers.list does not waive meets the gates with no unacknowledged warning (a
//     waived stage that meets them all fails too: its waiver must go). SRC_DIR defaults to
//     "stages" (or the one beside the asset folder), ASSET_DIR to the asset folder's StageDatas.
#include <ostream>
#include <string>
#include <vector>

namespace gw {

int RunCheckStages(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace gw
