/*
 * Answers from three tables of star totals, indexed by id, what an item needs and what a rise in
 * stars has just unlocked. The templates take the table size from the array, so one piece of code
 * serves all three.
 */
#include "progress/lock_master.h"

namespace gw {
namespace {
// Positions are ids, and a missing entry would silently become 0, that is, unlocked from the
// start.
constexpr int CATEGORY_THRESHOLDS[CategoryId::NUM] = {0, 0, 30, 120, 360};
constexpr int SLIME_THRESHOLDS[SlimeId::NUM] = {0, 10, 25, 50, 80, 110, 140, 170, 200};
constexpr int COLOR_THRESHOLDS[ColorSetId::NUM] = {0, 5, 20, 40, 65, 100, 130, 160, 190, 225, 250, 300};

template <int N>
int Threshold(const int (&table)[N], int id) {
  return id >= 0 && id < N ? table[id] : 0;
}

// Index of the first threshold crossed by the rise, or N.
template <int N>
int FirstCrossed(const int (&table)[N], int oldStar, int newStar) {
  for (int id = 0; id < N; ++id) {
    // From 18 to 26 stars, slime 2 (threshold 25) is the answer. From 5 to 60 it is slime 1,
    // though 25 and 50 are crossed too.
    if (oldStar < table[id] && table[id] <= newStar) return id;
  }
  return N;
}
}  // namespace

int LockMaster::GetCategoryLockThresholdValue(CategoryId::ID id) { return Threshold(CATEGORY_THRESHOLDS, id); }
int LockMaster::GetSlimeLockThresholdValue(SlimeId::ID id) { return Threshold(SLIME_THRESHOLDS, id); }
int LockMaster::GetColorLockThresholdValue(ColorSetId::ID id) { return Threshold(COLOR_THRESHOLDS, id); }

CategoryId::ID LockMaster::GetNewUnlockCategory(int oldStar, int newStar) {
  return static_cast<CategoryId::ID>(FirstCrossed(CATEGORY_THRESHOLDS, oldStar, newStar));
}
SlimeId::ID LockMaster::GetNewUnlockSlime(int oldStar, int newStar) {
  return static_cast<SlimeId::ID>(FirstCrossed(SLIME_THRESHOLDS, oldStar, newStar));
}
ColorSetId::ID LockMaster::GetNewUnlockColor(int oldStar, int newStar) {
  return static_cast<ColorSetId::ID>(FirstCrossed(COLOR_THRESHOLDS, oldStar, newStar));
}

}  // namespace gw
