// Our side of the save interop check with the .NET runtime.
//   save_interop_check write DIR   writes the sample records into DIR/case0, DIR/case1, ...
//   save_interop_check check DIR   loads them with the game's loader and compares every value
// The samples are the same as those of SaveInterop.cs.
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "progress/save_files.h"

namespace {

// Samples 0 and 1 have their own cases and any other number falls to the default, so raising this
// alone would only repeat the third sample.
constexpr int SAMPLE_COUNT = 3;

// The values are matched by index with the pointers from Fields, so each list needs 14 entries in
// that same order.
std::vector<int32_t> SystemValues(int n) {
  switch (n) {
    case 0: return {0, 5, 5, 0, 0, 1000000000, 1255255255, 1255000000, 0, 0, 0, 0, 0, 0};
    case 1: return {1, 0, 10, 8, 11, 1035031032, 1000000000, 1255255000, 4, 987654, 12, 34, 56, INT32_MIN};
    default: return {2, -1, 11, 9, 12, -2, 2147483647, 1999999999, -100, 31536000, 1, 2, 3, 4};
  }
}

int32_t Seed(int n) { return n == 0 ? 123456789 : n == 1 ? -1 : INT32_MAX; }

// Makes a repeating run of small code units, not readable text: modulo 5 gives 0, 2, 4, 1, 3 and
// starts over. The zeros are real content, so the length must never be found by looking for a
// terminator.
std::u16string Fill(int length, int modulo) {
  std::u16string a;
  for (int i = 0; i < length; ++i) a.push_back(static_cast<char16_t>((i * 7) % modulo));
  return a;
}

// nullopt is an array that is absent and an empty string one that is present with no entries; the
// samples hold both, so a loader that merges them fails the comparison.
std::vector<gw::ScoreArray> ScoreArrays(int n) {
  switch (n) {
    case 0: return {std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    case 1: return {Fill(90, 3), std::u16string{3, 0, 2, 1, 3}, std::nullopt, Fill(20, 5)};
    default: {
      std::u16string wide = Fill(300, 5);
      wide[299] = u'\u30fc';
      // The units sit where UTF-8 changes length, 0x7f to 0x80 and 0x7ff to 0x800, and on both
      // sides of the surrogate range; the last two form a surrogate pair.
      return {std::u16string{0, 0x7f, 0x80, 0x7ff, 0x800, 0xd7ff, 0xe000, 0xfffd, 0xffff, u'\u00e9', u'\u30fc', 0xd83d, 0xde00},
              std::u16string(), wide, std::nullopt};
    }
  }
}

// The pointers reach into the caller's record, so they are good only as long as it lives. Writing
// and checking share this order.
std::array<int32_t*, 14> Fields(gw::SystemSaveData& d) {
  return {&d.mLanguageValue, &d.mVolumeSe,     &d.mVolumeBgm,     &d.mSlimeId,      &d.mColorSet,
          &d.mMyColorBack,   &d.mMyColorFront, &d.mMyColorAccent, &d.mMyBgmColorSet, &d.mTotalPlayTime,
          &d.mAdClearCount,  &d.mAdStarCount,  &d.mAdInterCount,  &d.mDeathCount};
}

std::array<gw::ScoreArray*, 4> Arrays(gw::ScoreSaveData& d) {
  return {&d.mShortArray, &d.mMiddleArray, &d.mLongArray, &d.mHardArray};
}

int failures = 0;

// Counts a mismatch and carries on, so one run lists them all; main turns the count into the exit
// status.
void Expect(bool ok, const std::string& what) {
  if (!ok) {
    std::fprintf(stderr, "mismatch: %s\n", what.c_str());
    ++failures;
  }
}

bool WriteCase(const std::string& dir, int n) {
  std::filesystem::create_directories(dir);
  const gw::SaveFiles files(dir);
  gw::SystemSaveData system;
  const std::vector<int32_t> values = SystemValues(n);
  const auto fields = Fields(system);
  for (size_t i = 0; i < fields.size(); ++i) *fields[i] = values[i];
  gw::PlaySaveData play;
  play.mRandomSeed = Seed(n);
  gw::ScoreSaveData score;
  const std::vector<gw::ScoreArray> arrays = ScoreArrays(n);
  const auto slots = Arrays(score);
  for (size_t i = 0; i < slots.size(); ++i) *slots[i] = arrays[i];
  // Stops at the first save that fails, leaving the later files unwritten.
  return files.Save(system) && files.Save(play) && files.Save(score);
}

void CheckCase(const std::string& dir, int n) {
  const std::string where = "case" + std::to_string(n);
  const gw::SaveFiles files(dir);
  gw::SystemSaveData system;
  gw::PlaySaveData play;
  gw::ScoreSaveData score;
  // Only MAIN passes: a record loaded from any other source is a mismatch even if its values
  // agree.
  Expect(files.Load(system) == gw::SaveSource::MAIN, where + " system file not loaded");
  Expect(files.Load(play) == gw::SaveSource::MAIN, where + " play file not loaded");
  Expect(files.Load(score) == gw::SaveSource::MAIN, where + " score file not loaded");
  const std::vector<int32_t> values = SystemValues(n);
  const auto fields = Fields(system);
  for (size_t i = 0; i < fields.size(); ++i) {
    Expect(*fields[i] == values[i], where + " system field " + std::to_string(i) + ": " + std::to_string(*fields[i]));
  }
  Expect(play.mRandomSeed == Seed(n), where + " play seed " + std::to_string(play.mRandomSeed));
  const std::vector<gw::ScoreArray> arrays = ScoreArrays(n);
  const auto slots = Arrays(score);
  for (size_t i = 0; i < slots.size(); ++i) Expect(*slots[i] == arrays[i], where + " score array " + std::to_string(i));
}

}  // namespace

int main(int argc, char** argv) {
  // The count is tested before argv[1] is read. Wrong usage exits with 2, which a calling script
  // can tell from 1 for a failed write or comparison.
  const std::string command = argc == 3 ? argv[1] : "";
  if (command != "write" && command != "check") {
    std::fprintf(stderr, "usage: save_interop_check write|check DIR\n");
    return 2;
  }
  for (int n = 0; n < SAMPLE_COUNT; ++n) {
    const std::string dir = std::string(argv[2]) + "/case" + std::to_string(n);
    if (command == "write") {
      Expect(WriteCase(dir, n), dir + " not written");
    } else {
      CheckCase(dir, n);
    }
  }
  return failures == 0 ? 0 : 1;
}
