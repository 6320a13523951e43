/*
 * Turns a text list of waived stages into a map from course and stage number to reason.
 * ReadGateWaivers walks the file, skips blank and # lines and hands the rest to ReadWaiverLine,
 * which either stores the line or says what is wrong with it. Reading goes on after a bad line, so
 * one call gathers the faults of the whole file.
 */
#include "tools/game/gate_waivers.h"

#include <filesystem>
#include <sstream>

#include "tools/game/play_harness.h"
#include "tools/game/stage_inputs.h"

namespace gw {

namespace {

// "Short 5   reason words" -> the stage and the reason; false with a fault otherwise.
bool ReadWaiverLine(const std::string& line, GateWaivers& w, std::string& fault) {
  std::istringstream in(line);
  std::string courseWord, number;
  in >> courseWord >> number;
  std::string reason;
  std::getline(in, reason);
  // When nothing follows the number, find_first_not_of gives npos and the erase empties the
  // string, so a reason of blanks counts as missing below.
  reason.erase(0, reason.find_first_not_of(" \t"));
  CategoryId::ID course{};
  int stageNo = 0;
  std::ostringstream why;
  if (!ParseCourseAndStage(courseWord, number, course, stageNo, why)) {
    fault = why.str().substr(0, why.str().size() - 1);
    return false;
  }
  if (reason.empty()) {
    fault = "no reason given for " + StageLabel(course, stageNo);
    return false;
  }
  if (!w.reasons.emplace(std::make_pair(static_cast<int>(course), stageNo), reason).second) {
    fault = StageLabel(course, stageNo) + " is listed twice";
    return false;
  }
  return true;
}

}  // namespace

std::optional<GateWaivers> ReadGateWaivers(const std::string& path, std::vector<std::string>& faults) {
  GateWaivers w;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return w;
  const std::optional<std::string> text = ReadText(path);
  if (!text) {
    faults.push_back(path + ": cannot be read");
    return std::nullopt;
  }
  std::istringstream in(*text);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    // Without this, a file with CRLF line ends would keep the \r in its reasons.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::string fault;
    if (!ReadWaiverLine(line, w, fault)) faults.push_back(path + ":" + std::to_string(n) + ": " + fault);
  }
  // Tests the whole vector, so faults the caller left in it also give nullopt: pass it in empty.
  if (!faults.empty()) return std::nullopt;
  return w;
}

}  // namespace gw
