// The random generator's seeding rules and ranges, and the integer helpers.
#include <gtest/gtest.h>

#include "core/my_calc_util.h"
#include "progress/random_manager.h"

namespace {
using gw::LocalTimeParts;
using gw::RandomManager;

// Each test starts from a reset generator whose clock is replaced by a fixed local time, and
// clockReads counts how often a draw asks for it. A draw with an explicit seed leaves a reseed
// pending, and the next ordinary draw settles it by reading the clock. The tests follow that
// hand-over, the saving and restoring of state, and the bounds of the draws. The integer helpers
// are checked without the fixture.
class RandomManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RandomManager::ResetForTest();
    RandomManager::SetClockForTest([this] {
      ++clockReads;
      return now;
    });
  }
  void TearDown() override { RandomManager::ResetForTest(); }

  RandomManager& rm = RandomManager::Instance();
  LocalTimeParts now{45, 13, 7, 30};
  int clockReads = 0;
};

TEST_F(RandomManagerTest, SeededDrawRepeatsAndTheNextDrawReseedsFromTheClock) {
  const int a = rm.GetIntRandBySeed(0, 1000000, 42);
  const int b = rm.GetIntRandBySeed(0, 1000000, 42);
  EXPECT_EQ(a, b);
  EXPECT_EQ(clockReads, 0);

  // The ordinary draw seeds from day 45, 13:07:30 first.
  const int seeded = rm.GetIntRand(0, 1000000);
  EXPECT_EQ(clockReads, 1);
  // The clock seed is the second count 3888000 + 46800 + 420 + 30 = 3935250. This check is itself
  // a seeded draw, so it leaves another reseed pending.
  EXPECT_EQ(seeded, rm.GetIntRandBySeed(0, 1000000, 45 * 86400 + 13 * 3600 + 7 * 60 + 30));
  // Once only: the next ordinary draw reseeds again because of the seeded draw just made, the
  // one after it does not.
  rm.GetRand();
  rm.GetFloatRand(0, 1);
  rm.GetLongRand(0, 10);
  EXPECT_EQ(clockReads, 2);
}

TEST_F(RandomManagerTest, PlainDrawsNeverTouchTheClockAndFollowTheState) {
  const gw::RandomState start = rm.GetState();
  std::vector<float> first;
  for (int i = 0; i < 50; ++i) first.push_back(rm.GetFloatRand(-1, 1));
  EXPECT_EQ(clockReads, 0);

  rm.SetState(start);
  // No seeded draw comes before this, so no reseed is pending and the restored state alone decides
  // the sequence.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(rm.GetFloatRand(-1, 1), first[i]);

  // A pending clock reseed is part of the state.
  rm.GetRandBySeed(9);
  const gw::RandomState pending = rm.GetState();
  EXPECT_TRUE(pending.seedResetFlg);
  const float x = rm.GetRand();
  rm.SetState(pending);
  // Both draws reseed from the same unchanging time, so they agree only if SetState brings the
  // pending flag back too.
  EXPECT_EQ(rm.GetRand(), x);
}

TEST_F(RandomManagerTest, DrawsStayInTheirRanges) {
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    // The upper bound of an integer draw is exclusive, so 3 is the only possible result.
    EXPECT_EQ(rm.GetIntRand(3, 4), 3);
    const int d = rm.GetIntRand(-2, 3);
    EXPECT_GE(d, -2);
    EXPECT_LE(d, 2);
    sawLow |= d == -2;
    sawHigh |= d == 2;
    const float f = rm.GetFloatRand(-2, 2);
    EXPECT_GE(f, -2.0f);
    EXPECT_LE(f, 2.0f);
    const float u = rm.GetRand();
    EXPECT_GE(u, 0.0f);
    EXPECT_LE(u, 1.0f);
    const int seed = rm.GetIntRand(100000000, 1000000000);
    EXPECT_GE(seed, 100000000);
    EXPECT_LT(seed, 1000000000);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  // Extreme bounds neither overflow nor leave the range.
  EXPECT_EQ(rm.GetIntRand(5, 5), 5);
  // With reversed bounds the first argument comes back.
  EXPECT_EQ(rm.GetIntRand(7, 2), 7);
  // The width here is 2^32 - 1, too large for a signed 32-bit difference.
  const int wide = rm.GetIntRand(INT32_MIN, INT32_MAX);
  EXPECT_LT(wide, INT32_MAX);
  // The span of 6.8e38 is beyond the largest float.
  const float huge = rm.GetFloatRand(-3.4e38f, 3.4e38f);
  EXPECT_TRUE(huge >= -3.4e38f && huge <= 3.4e38f);
  const int64_t l = rm.GetLongRand(INT64_MIN, INT64_MAX);
  EXPECT_TRUE(l >= INT64_MIN && l <= INT64_MAX);
  EXPECT_EQ(rm.GetLongRand(-7, -7), -7);
}

TEST(MyCalcUtil, PowersAndDigits) {
  EXPECT_EQ(gw::MyCalcUtil::CalcIntPow(2, 10), 1024);
  // An exponent of zero or below returns the base unchanged, so 7 to the power 0 gives 7, not 1.
  EXPECT_EQ(gw::MyCalcUtil::CalcIntPow(7, 0), 7);
  EXPECT_EQ(gw::MyCalcUtil::CalcIntPow(7, -3), 7);
  EXPECT_EQ(gw::MyCalcUtil::CalcIntPow(-3, 3), -27);
  EXPECT_EQ(gw::MyCalcUtil::CalcIntPow(2, 32), 0);  // wraps in 32 bits as the game's integers do
  EXPECT_EQ(gw::MyCalcUtil::CalcIntPow(10, 9), 1000000000);

  EXPECT_EQ(gw::MyCalcUtil::CalcDigit(0), 0);
  // The sign is not counted, and zero has no digits.
  EXPECT_EQ(gw::MyCalcUtil::CalcDigit(-120), 3);
  EXPECT_EQ(gw::MyCalcUtil::CalcDigit(9), 1);
  // The magnitude 2147483648 has ten digits but does not fit a positive 32-bit integer.
  EXPECT_EQ(gw::MyCalcUtil::CalcDigit(INT32_MIN), 10);
  EXPECT_EQ(gw::MyCalcUtil::CalcDigit(int64_t{1000000000000}), 13);
  EXPECT_EQ(gw::MyCalcUtil::CalcDigit(INT64_MIN), 19);
}

}  // namespace
