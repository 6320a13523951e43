#pragma once
// The best runs for the running game: read from the data directory when the game starts (main
// file, else the backup, else none), written through the save files' backup-first path after
// every improvement. Until Load is called nothing is read or written (the stage tools and tests
// keep their runs in memory only).
#include <memory>
#include <string_view>

#include "progress/best_runs_data.h"
#include "progress/save_files.h"

namespace gw {

class BestRuns {
 public:
  static BestRuns& Instance();
  // Back to no runs, attached to no directory.
  static void ResetForTest();

  SaveSource Load(std::string_view dir);
  bool IsLoaded() const { return mFiles != nullptr; }

  const BestRunsData& Get() const { return mData; }
  const RunRecord* Find(CategoryId::ID course, int stageNo) const { return mData.Find(course, stageNo); }
  // BestRunsData::Offer, saved when it improves and a directory is loaded; true when it improved.
  bool Offer(const RunRecord& run);

 private:
  std::unique_ptr<SaveFiles> mFiles;
  BestRunsData mData;
};

}  // namespace gw
