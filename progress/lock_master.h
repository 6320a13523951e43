#pragma once
// The star totals that unlock courses, slimes and colour sets.
#include "core/category_id.h"
#include "core/color_set_id.h"
#include "core/slime_id.h"

namespace gw {

struct LockMaster {
  // The threshold of an id; 0 for an id that is not in its table.
  static int GetCategoryLockThresholdValue(CategoryId::ID id);
  static int GetSlimeLockThresholdValue(SlimeId::ID id);
  static int GetColorLockThresholdValue(ColorSetId::ID id);

  // The lowest id whose threshold t has oldStar < t ≤ newStar, or NUM when there is none.
  static CategoryId::ID GetNewUnlockCategory(int oldStar, int newStar);
  static SlimeId::ID GetNewUnlockSlime(int oldStar, int newStar);
  static ColorSetId::ID GetNewUnlockColor(int oldStar, int newStar);
};

}  // namespace gw
