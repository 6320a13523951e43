/*
 * Keeps one process-wide mt19937 state and maps its output to ranges. Ordinary draws run CheckSeed
 * and then a private Draw function; draws by seed set the engine, raise seedResetFlg and draw at
 * once. That flag makes the next ordinary draw take a new seed from the local clock before it uses
 * the engine.
 */
#include "progress/random_manager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <exception>

namespace gw {
namespace {
std::function<LocalTimeParts()>& TestClock() {
  static std::function<LocalTimeParts()> clock;
  return clock;
}

LocalTimeParts LocalNow() {
  if (TestClock()) return TestClock()();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  LocalTimeParts parts;
  if (localtime_r(&now, &local) != nullptr) {
    parts.dayOfYear = local.tm_yday + 1;
    parts.hour = local.tm_hour;
    parts.minute = local.tm_min;
    parts.second = local.tm_sec;
  }
  return parts;
}
}  // namespace

RandomManager& RandomManager::Instance() {
  static RandomManager instance;
  return instance;
}

void RandomManager::SetClockForTest(std::function<LocalTimeParts()> clock) { TestClock() = std::move(clock); }

void RandomManager::ResetForTest() {
  Instance().mState = RandomState{std::mt19937(DEFAULT_SEED), false};
  TestClock() = nullptr;
}

void RandomManager::SeedAtStart(uint32_t seed) { mState = RandomState{std::mt19937(seed), false}; }

uint32_t RandomManager::SeedFromSystem() {
  uint32_t seed = 0;
  try {
    std::random_device device;
    seed = device();
  } catch (const std::exception&) {
    // No entropy source: the clock in nanoseconds still differs from launch to launch.
  }
  // Mixed in even when the device worked, since std::random_device may be deterministic on some
  // platforms.
  seed ^= static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
          static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
  SeedAtStart(seed);
  return seed;
}

void RandomManager::Seed(int seed) { mState.engine.seed(static_cast<uint32_t>(seed)); }

void RandomManager::CheckSeed() {
  if (!mState.seedResetFlg) return;
  const LocalTimeParts t = LocalNow();
  // Day 1 at 00:01:05 gives 86400 + 60 + 5 = 86465; day 366 still fits an int. The year plays no
  // part.
  Seed(t.dayOfYear * 86400 + t.hour * 3600 + t.minute * 60 + t.second);
  // Left set, it would re-seed before every ordinary draw, and draws within one second would
  // repeat.
  mState.seedResetFlg = false;
}

float RandomManager::DrawUnit() {
  // 24 random bits over 2^24 − 1: evenly spaced floats from 0 to 1, both ends reachable.
  const uint32_t bits = static_cast<uint32_t>(mState.engine()) >> 8;
  return static_cast<float>(bits) / 16777215.0f;
}

int RandomManager::DrawInt(int min, int max) {
  if (max <= min) return min;
  // Lemire's multiply-and-reject: unbiased for every range up to 2^32 − 1.
  const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
  uint64_t product = static_cast<uint64_t>(static_cast<uint32_t>(mState.engine())) * range;
  uint32_t low = static_cast<uint32_t>(product);
  if (low < range) {
    // This is 2^32 mod range. For range 3 it is 1, so only low = 0 is redrawn and the other 2^32 −
    // 1 outputs split evenly in three.
    const uint32_t threshold = static_cast<uint32_t>((0x100000000ull - range) % range);
    while (low < threshold) {
      product = static_cast<uint64_t>(static_cast<uint32_t>(mState.engine())) * range;
      low = static_cast<uint32_t>(product);
    }
  }
  // The high half lies in 0 to range − 1: with min 10, max 13 and output 2^31 it is 1, giving 11.
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32));
}

float RandomManager::DrawFloat(float min, float max) {
  // Drawn before the NaN check, so the engine advances one step whatever the bounds are.
  const float t = DrawUnit();
  if (std::isnan(min) || std::isnan(max)) return min;
  // In double so that a range as wide as the float type does not overflow.
  const double value = static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * t;
  const float result = static_cast<float>(value);
  return std::clamp(result, std::min(min, max), std::max(min, max));
}

float RandomManager::GetRand() {
  CheckSeed();
  return DrawUnit();
}

int RandomManager::GetIntRand(int min, int max) {
  CheckSeed();
  return DrawInt(min, max);
}

int64_t RandomManager::GetLongRand(int64_t min, int64_t max) {
  CheckSeed();
  const float value = DrawFloat(static_cast<float>(min), static_cast<float>(max));
  // 2^63 is the first float past the 64-bit range (a bound near the top rounds up to it).
  constexpr float kLimit = 9223372036854775808.0f;
  // Converting a float outside the int64_t range is undefined, so 2^63 is caught here; −2^63
  // itself converts exactly.
  if (value >= kLimit) return INT64_MAX;
  if (value < -kLimit) return INT64_MIN;
  return static_cast<int64_t>(value);
}

float RandomManager::GetFloatRand(float min, float max) {
  CheckSeed();
  return DrawFloat(min, max);
}

float RandomManager::GetRandBySeed(int seed) {
  Seed(seed);
  // The draw below must skip CheckSeed, which would see this flag and replace the caller's seed
  // with the clock's.
  mState.seedResetFlg = true;
  return DrawUnit();
}

int RandomManager::GetIntRandBySeed(int min, int max, int seed) {
  Seed(seed);
  mState.seedResetFlg = true;
  return DrawInt(min, max);
}

float RandomManager::GetFloatRandBySeed(float min, float max, int seed) {
  Seed(seed);
  mState.seedResetFlg = true;
  return DrawFloat(min, max);
}

}  // namespace gw
