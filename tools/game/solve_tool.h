#pragma once
// goopwell solve COURSE STAGE [--stage-file FILE | --source] [--stages DIR] [--out FILE]
//                [--seconds N] [--seed N] [--fastest] [--quiet]
//     searches for a solution (stage_solver.h) and writes it as an input script (default: the
//     shipped path, or FILE's .solution beside a draft), then reports its slack. Exit 0 when a
//     solution was written, 1 when none was found, 2 bad usage.
#include <ostream>
#include <string>
#include <vector>

namespace gw {

int RunSolveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace gw
