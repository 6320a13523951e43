#pragma once
// Finds a stage asset by course and stage number and keeps what it has read.
#include <string>

#include "core/category_id.h"
#include "stage/stage_data.h"

namespace gw {

class StageMaster {
 public:
  // The stage, or nullptr when its file is missing or does not parse. The pointer stays valid
  // until ClearCache; a missing stage is remembered as missing too.
  static const StageData* GetStageData(CategoryId::ID category, int stageNo);

  // "StageDatas/" + F + "/Stage" + F + "_" + the number in at least three digits, F being the
  // course's file name: SHORT 7 -> "StageDatas/Short/StageShort_007".
  static std::string GetStagePath(CategoryId::ID category, int stageNo);

  // Puts a stage in place of the asset (the stage tools play sources that are not compiled
  // yet; tests play stages of their own). It stays until ClearCache.
  static const StageData* SetStageData(CategoryId::ID category, int stageNo, StageData stage);

  // Forgets every stage read so far (tests and tools that change the files or the asset root).
  static void ClearCache();
};

}  // namespace gw
