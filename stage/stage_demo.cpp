/*
 * Builds the asset path from course and number, decodes the run code found in that text, and
 * returns the run if it matches the request.
 */
#include "stage/stage_demo.h"

#include <cstdio>

#include "engine/assets.h"
#include "engine/log.h"

namespace gw {

std::string StageDemoPath(CategoryId::ID course, int stageNo) {
  char number[16];
  std::snprintf(number, sizeof number, "%03d", stageNo);
  return "Demos/" + CategoryId::GetFileName(course) + "_" + number;
}

std::optional<RunRecord> LoadStageDemo(CategoryId::ID course, int stageNo) {
  const std::string path = StageDemoPath(course, stageNo);
  const std::optional<std::string> text = engine::ReadAssetText(path, ".txt");
  if (!text) return std::nullopt;
  RunRecord run;
  std::string error;
  if (!DecodeRunCode(FindRunCode(*text), run, error)) {
    engine::DebugLog("demo " + path + " unreadable: " + error);
    return std::nullopt;
  }
  // A code can decode well and still belong to another stage; that mismatch returns nothing,
  // unlogged.
  if (run.course != course || run.stageNo != stageNo) return std::nullopt;
  return run;
}

}  // namespace gw
