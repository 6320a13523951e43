#pragma once
// goopwell slack COURSE STAGE [SOLUTION] [--stage-file FILE | --source] [--stages DIR]
//                [--shift K] [--runs N] [--seed N]
//     measures the timing slack of a solution (tools/game/slack_measure.h): per room and for the
//     whole stage the share of runs that still clear with every event moved by up to K frames
//     (default: the course's gate), the shortest key hold and re-press gap, and whether the
//     course's gates (slack_gates.h) are met. Exit 0 when they are, 1 when not, 2 bad usage.
#include <ostream>
#include <string>
#include <vector>

#include "tools/game/slack_gates.h"
#include "tools/game/slack_measure.h"

namespace gw {

int RunSlackTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The report as a small table, with the gates' verdict.
void PrintSlackReport(const SlackReport& report, const SlackGates& gates, int runs, std::ostream& out);

}  // namespace gw
