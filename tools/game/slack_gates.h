#pragma once
// What a shipped stage's solution must tolerate to count as one a person can play: per course,
// the shift its events must survive in every room, and the shortest hold and re-press a player
// is asked for.
#include <string>
#include <vector>

#include "core/category_id.h"
#include "tools/game/slack_measure.h"

namespace gw {

struct SlackGates {
  bool apply = true;        // the title stage has no solution to judge
  int shift = 4;            // k of the room runs
  double roomShare = 0.9;   // every room: at least this share of the runs clears
  int shortestHold = 3;     // frames
  int shortestGap = 3;      // frames between letting go of a key and pressing it again
};

// Short: k = 4; Middle and Long: k = 3; Hard: k = 2 with holds and gaps of 2 frames.
SlackGates GatesOf(CategoryId::ID course);

// Each way the report falls short of the gates ("room 1 0 clears 62 % of runs at ±4 (under
// 90 %)"); none when it meets them. A solution that does not clear as written fails outright.
std::vector<std::string> GateFaults(const SlackReport& report, const SlackGates& gates);

std::string Percent(double share);  // "62 %"

}  // namespace gw
