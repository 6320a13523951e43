#pragma once
// The stages that are let off the player gates for now (stages/gate-waivers.list): one stage a
// line with its reason,
//
//   # comment
//   Short 5   solution not yet rewritten for a player
//
// A waived stage must still be proved by replay; its slack and static-check warnings are
// reported but do not fail check-stages. The list only shrinks: a waived stage that meets every
// gate fails check-stages until its line is removed, and a test holds the list within the
// stages waived when the gates came in.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/category_id.h"

namespace gw {

struct GateWaivers {
  std::map<std::pair<int, int>, std::string> reasons;  // (course, stage) -> reason
  bool Waived(CategoryId::ID course, int stageNo) const { return reasons.count({course, stageNo}) > 0; }
};

// Reads the list; faults ("gate-waivers.list:3: no reason given") make it nullopt. A missing file
// is an empty list.
std::optional<GateWaivers> ReadGateWaivers(const std::string& path, std::vector<std::string>& faults);

}  // namespace gw
