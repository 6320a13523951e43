#pragma once
// The game's one pseudo-random generator. A draw from a caller's seed makes the next ordinary
// draw re-seed from the local clock first, so seeded draws do not make later draws repeatable.
//
// The generator is std::mt19937 and every draw is mapped to its range by our own arithmetic
// (not by the standard distributions, whose results differ between standard libraries), so a
// given state gives the same numbers on every platform.
#include <cstdint>
#include <functional>
#include <random>

namespace gw {

// The parts of the local time that the clock re-seed uses.
struct LocalTimeParts {
  int dayOfYear = 1;  // from 1
  int hour = 0;       // 0–23
  int minute = 0;
  int second = 0;
};

// Everything that decides the next numbers: copy it out and back to replay or snapshot.
struct RandomState {
  std::mt19937 engine;
  bool seedResetFlg = false;
  friend bool operator==(const RandomState&, const RandomState&) = default;
};

class RandomManager {
 public:
  // The state the generator has before anything seeds it.
  static constexpr uint32_t DEFAULT_SEED = 5489u;

  static RandomManager& Instance();

  float GetRand();                                 // [0, 1]
  int GetIntRand(int min, int max);                // [min, max − 1]; min when max ≤ min
  int64_t GetLongRand(int64_t min, int64_t max);   // a float in [min, max], truncated
  float GetFloatRand(float min, float max);        // [min, max]

  float GetRandBySeed(int seed);
  int GetIntRandBySeed(int min, int max, int seed);
  float GetFloatRandBySeed(float min, float max, int seed);

  // The generator's state at start: the game seeds it once from the system (so the custom
  // colour set differs from launch to launch, as a platform generator would); tests and
  // tools fix it with a seed of their own. Either clears a pending clock re-seed.
  void SeedAtStart(uint32_t seed);
  // Seeds from the system's entropy source; returns the seed used.
  uint32_t SeedFromSystem();

  RandomState GetState() const { return mState; }
  void SetState(const RandomState& state) { mState = state; }

  // Replaces the local clock (an empty function restores it).
  static void SetClockForTest(std::function<LocalTimeParts()> clock);
  // Back to the state at creation: default seed, no pending re-seed, the real clock.
  static void ResetForTest();

 private:
  RandomManager() = default;

  void CheckSeed();
  void Seed(int seed);
  float DrawUnit();
  int DrawInt(int min, int max);
  float DrawFloat(float min, float max);

  RandomState mState{std::mt19937(DEFAULT_SEED), false};
};

}  // namespace gw
