/*
 * Joins the runs held in memory to their save files: an accepted run is written at once when Load
 * has attached a directory.
 */
#include "progress/best_runs.h"

namespace gw {

BestRuns& BestRuns::Instance() {
  static BestRuns instance;
  return instance;
}

void BestRuns::ResetForTest() { Instance() = BestRuns{}; }

SaveSource BestRuns::Load(std::string_view dir) {
  mFiles = std::make_unique<SaveFiles>(dir);
  return mFiles->Load(mData);
}

bool BestRuns::Offer(const RunRecord& run) {
  if (!mData.Offer(run)) return false;
  if (mFiles) mFiles->Save(mData);
  return true;
}

}  // namespace gw
