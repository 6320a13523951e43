#pragma once
// The save-file tool.
//   goopwell save show DIR             prints the three records of DIR as one JSON object:
//                                      {"system": {...}, "play": {...}, "score": {...}}, each with
//                                      "source": "main", "backup" or "defaults"; writes nothing
//   goopwell save write DIR FILE.json  writes the records present in FILE.json with the game's
//                                      own save protocol (backup first)
// For write, the fields a record leaves out keep their stored values; "source" is allowed and
// ignored, so the output of show can be edited and written back. Unknown keys and values of the
// wrong type are errors, each named on err, and then nothing is written.
#include <ostream>
#include <string>
#include <vector>

namespace gw {

// args are the words after "save": {"show", DIR} or {"write", DIR, FILE}. Returns the exit
// status: 0 done, 1 failed, 2 bad usage.
int RunSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace gw
