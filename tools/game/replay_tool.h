#pragma once
// The tools that prove stages by playing them headless through the real game code (without
// menus), beside the stage compiler of stage_tool.h:
//
//   goopwell replay COURSE STAGE [SOLUTION] [--source] [--stages DIR]
//       plays the stage from its start with the solution (default: the shipped one,
//       DIR/<Course>/<Course>_NNN.solution) and prints one JSON line:
//       {"course": "Short", "stage": 3, "goal": true, "stars": 1, "star_traps": 1,
//        "time": 12.35, "deaths": 0}
//       Exit 0 only when the goal is reached with every star trap of the stage held. The title
//       stage (Zero 1) has no goal: without a solution it is played idle for 60 s and passes
//       when the slime survives.
//   goopwell check-stages [SRC_DIR] [ASSET_DIR]
//       replays every .stage asset below ASSET_DIR with its solution from SRC_DIR (the title
//       stage idle), prints a table, exit 0 only when every stage passes
//   goopwell solve COURSE STAGE [--out FILE] [--seconds N] [--jobs N] [--seed N] [--source]
//                  [--stages DIR]
//       searches for a solution and writes it as an input script (default: the shipped path)
//   goopwell stage-pictures COURSE STAGE OUTDIR [--source] [--stages DIR]
//       writes a picture of every room of the stage: OUTDIR/<Course>_NNN_X_Y.png
//
// COURSE is the course's file-name word: Zero, Short, Middle, Long, Hard. Stages come from the
// assets unless --source compiles DIR/<Course>/<Course>_NNN.txt in memory. DIR (the stage
// sources) defaults to "stages", or to the one beside the asset folder when there is none
// here; SRC_DIR likewise, ASSET_DIR to the asset folder's StageDatas.
#include <ostream>
#include <string>
#include <vector>

namespace gw {

// args are the words after the command word. Each returns the exit status: 0 passed (or
// done), 1 failed, 2 bad usage.
int RunReplayTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunCheckStages(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunSolveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunStagePictures(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace gw
