/*
 * Holds the best cleared run of each stage in a vector sorted by course and stage, and turns that
 * vector into file bytes and back. Offer keeps the order as runs come in, EncodeBestRuns writes
 * them as they lie, and DecodeBestRuns insists on the same order. Decoding fills a record of its
 * own, so the caller's record changes only once the whole input has been accepted.
 */
#include "progress/best_runs_data.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "progress/byte_coding.h"

namespace gw {
namespace {

constexpr std::string_view kMagic = "GWBR";
constexpr uint8_t kVersion = 1;

bool SameStage(const RunRecord& a, CategoryId::ID course, int stageNo) {
  return a.course == course && a.stageNo == stageNo;
}

// Strict order: two runs of one stage are not before each other, which lets the decoder refuse
// repeats and wrong order with one test.
bool Before(const RunRecord& a, const RunRecord& b) {
  return std::tie(a.course, a.stageNo) < std::tie(b.course, b.stageNo);
}

bool Fail(std::string& error, std::string why) {
  error = std::move(why);
  return false;
}

}  // namespace

const RunRecord* BestRunsData::Find(CategoryId::ID course, int stageNo) const {
  for (const RunRecord& r : mRuns)
    if (SameStage(r, course, stageNo)) return &r;
  return nullptr;
}

// 3 stars in 2000 centiseconds beat 2 stars in 900. A full tie is not better, so the run already
// held stays.
bool BestRunsData::IsBetter(const RunClaim& a, const RunClaim& b) {
  return a.stars > b.stars || (a.stars == b.stars && a.centiseconds < b.centiseconds);
}

bool BestRunsData::Offer(const RunRecord& run) {
  if (!run.claim.finished) return false;
  // Encoded just to learn whether the run fits a run code; the text itself is dropped.
  const std::string code = EncodeRunCode(run);
  if (code.empty() || code.size() > kMaxRunCodeChars) return false;
  for (RunRecord& r : mRuns) {
    if (!SameStage(r, run.course, run.stageNo)) continue;
    if (!IsBetter(run.claim, r.claim)) return false;
    r = run;
    return true;
  }
  // The loop found no run of this stage, so the sorted place is unique and the vector needs no
  // sorting afterwards.
  mRuns.insert(std::upper_bound(mRuns.begin(), mRuns.end(), run, Before), run);
  return true;
}

std::vector<uint8_t> EncodeBestRuns(const BestRunsData& data) {
  std::string out(kMagic);
  out.push_back(static_cast<char>(kVersion));
  PutVarint(out, data.mRuns.size());
  for (const RunRecord& r : data.mRuns) {
    const std::string bytes = EncodeRunBytes(r);
    PutVarint(out, bytes.size());
    out += bytes;
  }
  return {out.begin(), out.end()};
}

bool DecodeBestRuns(std::span<const uint8_t> bytes, BestRunsData& out, std::string& error) {
  ByteReader r(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  std::string_view magic;
  uint8_t version = 0;
  uint32_t count = 0;
  if (!r.Take(kMagic.size(), magic) || magic != kMagic) return Fail(error, "not a best-runs file");
  if (!r.Byte(version) || version != kVersion) return Fail(error, "a best-runs file of an unknown version");
  if (!r.Varint(count)) return Fail(error, "the file is cut short");
  BestRunsData data;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t length = 0;
    std::string_view runBytes;
    if (!r.Varint(length) || !r.Take(length, runBytes)) return Fail(error, "the file is cut short");
    RunRecord run;
    std::string why;
    if (!DecodeRunBytes(runBytes, run, why)) return Fail(error, "run " + std::to_string(i + 1) + ": " + why);
    if (!run.claim.finished) return Fail(error, "run " + std::to_string(i + 1) + " is not a clear");
    if (!data.mRuns.empty() && !Before(data.mRuns.back(), run))
      return Fail(error, "run " + std::to_string(i + 1) + " is out of order or a second run of its stage");
    data.mRuns.push_back(std::move(run));
  }
  if (!r.AtEnd()) return Fail(error, "the file has bytes after its runs");
  out = std::move(data);
  return true;
}

}  // namespace gw
