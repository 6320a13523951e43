#pragma once
// The best score of every stage, kept in the score save file. A course's scores are a char
// array: element i holds the stars of stage i + 1 as the char's code. An array may be missing
// or shorter than its course (files from older versions); it is repaired when it is used.
#include <optional>
#include <string>

#include "core/category_id.h"

namespace gw {

// A .NET char[] as the file holds it: UTF-16 code units, or null.
using ScoreArray = std::optional<std::u16string>;

class ScoreSaveData {
 public:
  // Codes from the surrogate range up cannot be stored as one char of the file.
  static constexpr int MAX_SCORE_VALUE = 0xD7FF;

  ScoreArray mShortArray;
  ScoreArray mMiddleArray;
  ScoreArray mLongArray;
  ScoreArray mHardArray;

  void InitScoreSaveData();

  // The stored score of stage stageNo (from 1); 0 for a stage below 1 or past the array and
  // for a course that is not played (ZERO, NUM).
  int GetScore(CategoryId::ID category, int stageNo);
  // Raises the stored score to score when that is higher and returns true; otherwise changes
  // nothing and returns false (also for a stage that does not exist and a score above
  // MAX_SCORE_VALUE).
  bool UpdateScore(CategoryId::ID category, int stageNo, int score);
  // The sum of the positive scores of the course's stages; elements past the course's length
  // are not counted.
  int CalcCategoryStarNum(CategoryId::ID category);
  int CalcTotalStarNum();

  friend bool operator==(const ScoreSaveData&, const ScoreSaveData&) = default;

 private:
  int GetScoreShort(int index);
  int GetScoreMiddle(int index);
  int GetScoreLong(int index);
  int GetScoreHard(int index);
  bool SetScoreShort(int index, int score);
  bool SetScoreMiddle(int index, int score);
  bool SetScoreLong(int index, int score);
  bool SetScoreHard(int index, int score);
  void CheckArrayShort();
  void CheckArrayMiddle();
  void CheckArrayLong();
  void CheckArrayHard();

  static void CheckArray(ScoreArray& array, CategoryId::ID category);
  static int GetScoreAt(const ScoreArray& array, int index);
  static bool SetScoreAt(ScoreArray& array, int index, int score);
};

}  // namespace gw
