#pragma once
// goopwell contact-sheet OUT.png: one busy room drawn in every colour set and in a random
// custom set, side by side, to check that the pictures read in all of them.
#include <ostream>
#include <string>
#include <vector>

namespace gw {

int RunContactSheet(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace gw
