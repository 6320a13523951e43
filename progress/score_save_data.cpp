/*
 * Keeps the best star count of each stage in one char array per course. GetScore and UpdateScore
 * turn a course and a stage number from 1 into an array and an index from 0. Each access first
 * runs CheckArray, which creates or lengthens the array, so records straight from a file need no
 * separate preparation. The star totals are summed through GetScore and repair the arrays in the
 * same way.
 */
#include "progress/score_save_data.h"

namespace gw {

// Leaves the arrays null rather than filled with zeros; the first access to a course creates its
// array.
void ScoreSaveData::InitScoreSaveData() {
  mShortArray.reset();
  mMiddleArray.reset();
  mLongArray.reset();
  mHardArray.reset();
}

// Only grows an array. With 30 stages and 20 stored elements, 10 zeros are added; an array of 40
// keeps all 40, so no stored score is lost.
void ScoreSaveData::CheckArray(ScoreArray& array, CategoryId::ID category) {
  const size_t n = static_cast<size_t>(CategoryId::GetStageNum(category));
  if (!array) {
    array.emplace(n, u'\0');
  } else if (array->size() < n) {
    array->resize(n, u'\0');  // old scores keep their places; new stages start at 0
  }
}

int ScoreSaveData::GetScoreAt(const ScoreArray& array, int index) {
  // The negative test must come before the cast, which would turn -1 into a huge size_t.
  if (!array || index < 0 || static_cast<size_t>(index) >= array->size()) return 0;
  return static_cast<int>((*array)[static_cast<size_t>(index)]);
}

bool ScoreSaveData::SetScoreAt(ScoreArray& array, int index, int score) {
  if (!array || index < 0 || static_cast<size_t>(index) >= array->size()) return false;
  // Refuses a score that does not fit instead of cutting it down in the cast to char16_t.
  if (score < 0 || score > MAX_SCORE_VALUE) return false;
  (*array)[static_cast<size_t>(index)] = static_cast<char16_t>(score);
  return true;
}

void ScoreSaveData::CheckArrayShort() { CheckArray(mShortArray, CategoryId::SHORT); }
void ScoreSaveData::CheckArrayMiddle() { CheckArray(mMiddleArray, CategoryId::MIDDLE); }
void ScoreSaveData::CheckArrayLong() { CheckArray(mLongArray, CategoryId::LONG); }
void ScoreSaveData::CheckArrayHard() { CheckArray(mHardArray, CategoryId::HARD); }

// The comma operator repairs the array first and then reads it. A plain read can therefore change
// the record, and it may no longer compare equal to an untouched copy.
int ScoreSaveData::GetScoreShort(int index) { return CheckArrayShort(), GetScoreAt(mShortArray, index); }
int ScoreSaveData::GetScoreMiddle(int index) { return CheckArrayMiddle(), GetScoreAt(mMiddleArray, index); }
int ScoreSaveData::GetScoreLong(int index) { return CheckArrayLong(), GetScoreAt(mLongArray, index); }
int ScoreSaveData::GetScoreHard(int index) { return CheckArrayHard(), GetScoreAt(mHardArray, index); }

bool ScoreSaveData::SetScoreShort(int index, int score) { return CheckArrayShort(), SetScoreAt(mShortArray, index, score); }
bool ScoreSaveData::SetScoreMiddle(int index, int score) { return CheckArrayMiddle(), SetScoreAt(mMiddleArray, index, score); }
bool ScoreSaveData::SetScoreLong(int index, int score) { return CheckArrayLong(), SetScoreAt(mLongArray, index, score); }
bool ScoreSaveData::SetScoreHard(int index, int score) { return CheckArrayHard(), SetScoreAt(mHardArray, index, score); }

int ScoreSaveData::GetScore(CategoryId::ID category, int stageNo) {
  if (stageNo < 1) return 0;
  switch (category) {
    case CategoryId::SHORT: return GetScoreShort(stageNo - 1);
    case CategoryId::MIDDLE: return GetScoreMiddle(stageNo - 1);
    case CategoryId::LONG: return GetScoreLong(stageNo - 1);
    case CategoryId::HARD: return GetScoreHard(stageNo - 1);
    default: return 0;
  }
}

bool ScoreSaveData::UpdateScore(CategoryId::ID category, int stageNo, int score) {
  if (stageNo < 1) return false;
  // An equal score is no improvement. Stored scores are never below 0, so a score of 0 or less
  // always stops here.
  if (score <= GetScore(category, stageNo)) return false;
  switch (category) {
    // A stage past the array reads as 0 above, so a score of 3 gets this far; SetScoreAt then
    // refuses the index and the result is false.
    case CategoryId::SHORT: return SetScoreShort(stageNo - 1, score);
    case CategoryId::MIDDLE: return SetScoreMiddle(stageNo - 1, score);
    case CategoryId::LONG: return SetScoreLong(stageNo - 1, score);
    case CategoryId::HARD: return SetScoreHard(stageNo - 1, score);
    default: return false;
  }
}

int ScoreSaveData::CalcCategoryStarNum(CategoryId::ID category) {
  int total = 0;
  const int stageNum = CategoryId::GetStageNum(category);
  for (int stage = 1; stage <= stageNum; ++stage) {
    const int score = GetScore(category, stage);
    if (score > 0) total += score;
  }
  return total;
}

int ScoreSaveData::CalcTotalStarNum() {
  int total = 0;
  // Starting at ZERO does no harm, because GetScore returns 0 for a course without an array.
  for (int id = CategoryId::ZERO; id < CategoryId::NUM; ++id) total += CalcCategoryStarNum(static_cast<CategoryId::ID>(id));
  return total;
}

}  // namespace gw
