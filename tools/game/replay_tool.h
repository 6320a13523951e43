#pragma once
// The tools that play a stage headless through the real game code (without menus):
//
//   goopwell replay COURSE STAGE [SOLUTION] [--stage-file FILE | --source] [--stages DIR]
//       plays the stage from its start with the solution (default: the shipped one,
//       DIR/<Course>/<Course>_NNN.solution, or FILE's .solution beside a draft) and prints one
//       JSON line:
//       {"course": "Short", "stage": 3, "goal": true, "stars": 1, "star_traps": 1,
//        "time": 12.35, "deaths": 0, "rooms": [{"frame": 0, "area": [0, 0]}, ...]}
//       "rooms" are the room entries: the frame (from the start) at which the play entered each
//       room, the start room at 0. Exit 0 only when the goal is reached with every star trap of
//       the stage held. The title stage (Zero 1) has no goal: without a solution it is played
//       idle for 60 s and passes when the slime survives.
//   goopwell stage-pictures COURSE STAGE OUTDIR [--stage-file FILE | --source] [--stages DIR]
//       writes a picture of every room of the stage: OUTDIR/<Course>_NNN_X_Y.png
//
// COURSE is the course's file-name word: Zero, Short, Middle, Long, Hard. Stages come from the
// assets, from --source (DIR/<Course>/<Course>_NNN.txt compiled in memory) or from
// --stage-file FILE, a draft that is not shipped: a stage source (compiled for COURSE) or a
// compiled asset; it is played in the place of COURSE STAGE. DIR (the stage sources) defaults to
// "stages", or to the one beside the asset folder when there is none here.
// check-stages, slack and solve: check_stages_tool.h, slack_tool.h, solve_tool.h.
#include <ostream>
#include <string>
#include <vector>

namespace gw {

// args are the words after the command word. Each returns the exit status: 0 passed (or
// done), 1 failed, 2 bad usage.
int RunReplayTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunStagePictures(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace gw
