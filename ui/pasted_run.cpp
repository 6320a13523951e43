/*
 * Turns pasted text into a run, or into nothing when any check fails.
 */
#include "ui/pasted_run.h"

#include <string>

#include "progress/global.h"
#include "progress/lock_master.h"
#include "stage/stage_master.h"

namespace gw {

std::optional<RunRecord> ReadPastedRun(std::string_view text, Global& global) {
  RunRecord run;
  std::string error;
  if (!DecodeRunCode(FindRunCode(text), run, error)) return std::nullopt;
  // Decoding has to come first, since the course and stage number checked here come out of the
  // code; the star total is compared only for a stage that exists.
  if (run.stageNo > CategoryId::GetStageNum(run.course) || !StageMaster::GetStageData(run.course, run.stageNo))
    return std::nullopt;
  if (global.GetScoreSD().CalcTotalStarNum() < LockMaster::GetCategoryLockThresholdValue(run.course)) return std::nullopt;
  return run;
}

}  // namespace gw
