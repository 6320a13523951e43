#pragma once
// goopwell play-shots OUTDIR: a short scripted run on the showcase room, headless, with a
// picture at each moment worth seeing (walking, a jump, clinging to a wall, riding, a death).
#include <ostream>
#include <string>
#include <vector>

namespace gw {

int RunPlayShots(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace gw
