// Scores per stage: repair of the stored arrays, rises only, star totals.
#include <gtest/gtest.h>

#include "progress/score_save_data.h"

namespace {
using gw::CategoryId;
using gw::ScoreSaveData;

TEST(ScoreSaveData, FreshRecordIsZeroAndGrowsItsArraysOnUse) {
  ScoreSaveData score;
  EXPECT_EQ(score.CalcTotalStarNum(), 0);
  // The total touches every course, which creates each array with the course's length.
  ASSERT_TRUE(score.mShortArray && score.mMiddleArray && score.mLongArray && score.mHardArray);
  EXPECT_EQ(score.mShortArray->size(), 90u);
  EXPECT_EQ(score.mMiddleArray->size(), 36u);
  EXPECT_EQ(score.mLongArray->size(), 18u);
  EXPECT_EQ(score.mHardArray->size(), 12u);
  EXPECT_EQ(*score.mHardArray, std::u16string(12, u'\0'));

  score.InitScoreSaveData();
  EXPECT_FALSE(score.mShortArray.has_value());
}

TEST(ScoreSaveData, KeepsOldScoresOfShortAndLongArrays) {
  ScoreSaveData score;
  score.mMiddleArray = std::u16string{3, 0, 2};  // a file from a version with three stages
  std::u16string longer(20, u'\x04');            // more elements than the course has
  score.mHardArray = longer;

  EXPECT_EQ(score.GetScore(CategoryId::MIDDLE, 1), 3);
  EXPECT_EQ(score.GetScore(CategoryId::MIDDLE, 3), 2);
  EXPECT_EQ(score.GetScore(CategoryId::MIDDLE, 36), 0);
  ASSERT_EQ(score.mMiddleArray->size(), 36u);
  EXPECT_EQ(score.mMiddleArray->substr(0, 3), (std::u16string{3, 0, 2}));

  EXPECT_EQ(score.CalcCategoryStarNum(CategoryId::HARD), 12 * 4);  // the extra eight are not counted
  EXPECT_EQ(score.mHardArray, longer);
  EXPECT_EQ(score.CalcTotalStarNum(), 5 + 48);
}

TEST(ScoreSaveData, ScoresOnlyRise) {
  ScoreSaveData score;
  struct Step {
    CategoryId::ID category;
    int stage, score;
    bool raised;
    int stored;  // afterwards
  };
  const Step steps[] = {
      {CategoryId::SHORT, 5, 1, true, 1},   {CategoryId::SHORT, 5, 1, false, 1},  // same score
      {CategoryId::SHORT, 5, 2, true, 2},   {CategoryId::SHORT, 5, 1, false, 2},  // lower score
      {CategoryId::SHORT, 5, -3, false, 2}, {CategoryId::LONG, 18, 4, true, 4},
      {CategoryId::HARD, 0, 2, false, 0},   {CategoryId::HARD, -1, 2, false, 0},
      {CategoryId::ZERO, 1, 2, false, 0},   {CategoryId::NUM, 1, 2, false, 0},
      {CategoryId::MIDDLE, 37, 2, false, 0},  // past the array
      {CategoryId::MIDDLE, 2, 0x10000, false, 0},  // not storable as one char of the file
  };
  for (const Step& s : steps) {
    EXPECT_EQ(score.UpdateScore(s.category, s.stage, s.score), s.raised) << s.category << "/" << s.stage << "/" << s.score;
    EXPECT_EQ(score.GetScore(s.category, s.stage), s.stored) << s.category << "/" << s.stage;
  }
  EXPECT_EQ(score.CalcCategoryStarNum(CategoryId::SHORT), 2);
  EXPECT_EQ(score.CalcTotalStarNum(), 6);
}

}  // namespace
