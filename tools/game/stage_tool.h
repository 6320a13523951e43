#pragma once
// The stage tool: stage sources (stages/<Course>/<Course>_NNN.txt, docs/stages.md) and the
// .stage assets made from them (assets/StageDatas/<Course>/Stage<Course>_NNN.stage).
//
//   goopwell stages compile [SRC_DIR] [ASSET_DIR]  compiles every source into its asset; when
//                                                  any source has a fault, every fault is
//                                                  reported as FILE:LINE: message and nothing
//                                                  is written. Unchanged assets are not touched.
//   goopwell stages check [SRC_DIR] [ASSET_DIR]    fails, naming the files, when a source has a
//                                                  fault, an asset is missing or differs from
//                                                  what its source compiles to, or an asset has
//                                                  no source; writes nothing
//   goopwell stages show FILE                      prints the room codes of one source, each
//                                                  record with its meaning
// SRC_DIR defaults to "stages", ASSET_DIR to "assets/StageDatas".
#include <ostream>
#include <string>
#include <vector>

namespace gw {

// args are the words after "stages". Returns the exit status: 0 done, 1 failed, 2 bad usage.
int RunStageTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace gw
