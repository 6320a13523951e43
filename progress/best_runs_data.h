#pragma once
// The best run of every stage played: the clear with the most stars, and of those the fastest,
// with its keys from the stage's start (progress/run_code.h). Kept in a file of its own,
// goopwell_best_runs.bytes with its backup (progress/save_files.h); the three save records
// know nothing of it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "progress/run_code.h"

namespace gw {

struct BestRunsData {
  // At most one run per stage, each a cleared one, in the order of course and stage.
  std::vector<RunRecord> mRuns;

  void InitBestRunsData() { mRuns.clear(); }
  const RunRecord* Find(CategoryId::ID course, int stageNo) const;
  // Keeps the run when it is a clear that beats the stage's best (more stars, or as many in
  // less time) and can be written as a run code; true when it was kept.
  bool Offer(const RunRecord& run);
  // Whether `a` beats `b`: more stars, or as many stars in less time.
  static bool IsBetter(const RunClaim& a, const RunClaim& b);

  friend bool operator==(const BestRunsData&, const BestRunsData&) = default;
};

// The file's bytes: "GWBR", a version byte, the number of runs, then each run's bytes
// (EncodeRunBytes, checksummed each) after its length.
std::vector<uint8_t> EncodeBestRuns(const BestRunsData& data);
// False with the reason for anything EncodeBestRuns would not write (two runs of one stage, a
// run that is not a clear, a damaged run, bytes left over).
bool DecodeBestRuns(std::span<const uint8_t> bytes, BestRunsData& out, std::string& error);

}  // namespace gw
