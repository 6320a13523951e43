#pragma once
// Play data, kept in the play save file: a seed drawn when the record is made.
#include <cstdint>

namespace gw {

struct PlaySaveData {
  static constexpr int32_t MIN_RANDOM_SEED = 100000000;
  static constexpr int32_t MAX_RANDOM_SEED = 1000000000;  // excluded

  int32_t mRandomSeed = 1;

  // Sets the seed to 1, then draws a fresh one.
  void InitPlaySaveData();
  void ResetRandomSeed();

  friend bool operator==(const PlaySaveData&, const PlaySaveData&) = default;
};

}  // namespace gw
