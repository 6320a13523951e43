/*
 * Turns the per-course tolerances into a verdict on a measured report. GatesOf gives the limits of
 * a course, and GateFaults holds a report against them and writes one sentence for each limit
 * missed. An empty list means that the report meets the gates or that they do not apply.
 */
#include "tools/game/slack_gates.h"

#include <cmath>

namespace gw {

SlackGates GatesOf(CategoryId::ID course) {
  SlackGates g;
  switch (course) {
    case CategoryId::ZERO: g.apply = false; break;
    case CategoryId::SHORT: g.shift = 4; break;
    case CategoryId::MIDDLE:
    case CategoryId::LONG: g.shift = 3; break;
    case CategoryId::HARD: g.shift = 2, g.shortestHold = g.shortestGap = 2; break;
    default: break;
  }
  return g;
}

// Rounds down, so a share just under a gate never prints as the gate: 0.899 gives "89 %". The
// small addend undoes binary rounding: 0.29 * 100 comes out just below 29 and would print as 28.
std::string Percent(double share) { return std::to_string(static_cast<int>(std::floor(share * 100 + 1e-9))) + " %"; }

std::vector<std::string> GateFaults(const SlackReport& report, const SlackGates& gates) {
  std::vector<std::string> faults;
  if (!gates.apply) return faults;
  if (!report.straight) {
    // MeasureSlack stops before the rooms and the key timing in this case, so there is nothing
    // further to compare.
    faults.push_back("the solution does not clear the stage as written");
    return faults;
  }
  for (const RoomSlack& r : report.rooms) {
    // The same tiny allowance lets a share exactly at the gate pass, such as 90 of 100 against
    // 0.9.
    if (r.share.Share() + 1e-9 >= gates.roomShare) continue;
    faults.push_back("room " + std::to_string(r.entry.areaX) + " " + std::to_string(r.entry.areaY) + " (from frame " +
                     std::to_string(r.entry.frame) + ") clears " + Percent(r.share.Share()) + " of runs at ±" +
                     std::to_string(report.shift) + " (under " + Percent(gates.roomShare) + ")");
  }
  const KeyTiming& t = report.timing;
  if (t.shortestHold < gates.shortestHold)
    faults.push_back(std::string("a ") + std::to_string(t.shortestHold) + "-frame hold of " + KeyName(t.holdKey) +
                     " at frame " + std::to_string(t.holdFrame) + " (under " + std::to_string(gates.shortestHold) + ")");
  if (t.shortestGap < gates.shortestGap)
    faults.push_back(std::string("a press of ") + KeyName(t.gapKey) + " " + std::to_string(t.shortestGap) +
                     (t.shortestGap == 1 ? " frame" : " frames") + " after letting go, at frame " + std::to_string(t.gapFrame) + " (under " +
                     std::to_string(gates.shortestGap) + ")");
  return faults;
}

}  // namespace gw
