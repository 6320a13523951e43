// Unlock thresholds and the slime table.
#include <gtest/gtest.h>

#include "core/slime_id.h"
#include "progress/lock_master.h"

namespace {
using gw::CategoryId;
using gw::ColorSetId;
using gw::LockMaster;
using gw::SlimeId;

TEST(LockMaster, ReportsTheLowestThresholdCrossed) {
  struct Case {
    int oldStar, newStar;
    CategoryId::ID category;
    SlimeId::ID slime;
    ColorSetId::ID color;
  };
  // A threshold is news when it is above the old total and not above the new one, and the lowest
  // such entry wins; NUM means nothing new. From 20 to 31 stars RAPID at 25 is crossed, while FIRE
  // at 20 was already reached. A start of -1 is what makes the entries at threshold 0 count as
  // crossed.
  const Case cases[] = {
      {20, 31, CategoryId::MIDDLE, SlimeId::RAPID, ColorSetId::NUM},  // FIRE (20) was reached before
      {0, 30, CategoryId::MIDDLE, SlimeId::HOP, ColorSetId::AQUA},    // 10 and 25 crossed: HOP only
      {0, 0, CategoryId::NUM, SlimeId::NUM, ColorSetId::NUM},        // threshold 0 is never news
      {29, 30, CategoryId::MIDDLE, SlimeId::NUM, ColorSetId::NUM},
      {30, 30, CategoryId::NUM, SlimeId::NUM, ColorSetId::NUM},
      {359, 384, CategoryId::HARD, SlimeId::NUM, ColorSetId::NUM},
      {0, 384, CategoryId::MIDDLE, SlimeId::HOP, ColorSetId::AQUA},
      {-1, 0, CategoryId::ZERO, SlimeId::STANDARD, ColorSetId::DEFAULT},
      {31, 20, CategoryId::NUM, SlimeId::NUM, ColorSetId::NUM},  // a fall unlocks nothing
  };
  // One pair of totals is put to all three tables, since a rise may unlock something in one and
  // nothing in another.
  for (const Case& c : cases) {
    EXPECT_EQ(LockMaster::GetNewUnlockCategory(c.oldStar, c.newStar), c.category) << c.oldStar << "→" << c.newStar;
    EXPECT_EQ(LockMaster::GetNewUnlockSlime(c.oldStar, c.newStar), c.slime) << c.oldStar << "→" << c.newStar;
    EXPECT_EQ(LockMaster::GetNewUnlockColor(c.oldStar, c.newStar), c.color) << c.oldStar << "→" << c.newStar;
  }
}

TEST(LockMaster, ThresholdsAndIdsOutsideTheTables) {
  EXPECT_EQ(LockMaster::GetCategoryLockThresholdValue(CategoryId::HARD), 360);
  EXPECT_EQ(LockMaster::GetSlimeLockThresholdValue(SlimeId::CAT), 200);
  EXPECT_EQ(LockMaster::GetColorLockThresholdValue(ColorSetId::ORIGINAL), 300);
  // Ids outside a table give 0 instead of reading past it, on either side: NUM is just beyond the
  // end and -4 lies before the start.
  EXPECT_EQ(LockMaster::GetCategoryLockThresholdValue(CategoryId::NUM), 0);
  EXPECT_EQ(LockMaster::GetSlimeLockThresholdValue(static_cast<SlimeId::ID>(-4)), 0);
  EXPECT_EQ(LockMaster::GetColorLockThresholdValue(ColorSetId::NUM), 0);
}

TEST(SlimeId, TableAndOutOfRangeRow) {
  EXPECT_EQ(SlimeId::GetName(SlimeId::RABBIT), "Rabbit");
  EXPECT_EQ(SlimeId::GetFilePath(SlimeId::STANDARD), "Sprites/Slime/Standard");
  EXPECT_EQ(SlimeId::GetStatusLife(SlimeId::BOX), 6);
  EXPECT_EQ(SlimeId::GetStatusMove(SlimeId::CAT), 6);
  EXPECT_EQ(SlimeId::GetStatusJump(SlimeId::FROG), 6);
  // The bad ids are the first one past the end, one below the start and one far away.
  for (SlimeId::ID bad : {SlimeId::NUM, static_cast<SlimeId::ID>(-1), static_cast<SlimeId::ID>(1000)}) {
    EXPECT_EQ(SlimeId::GetName(bad), "");
    EXPECT_EQ(SlimeId::GetFilePath(bad), "Sprites/Slime/Zero");
    // Packs the three values into one number, so a single check covers them: for single digits 111
    // means life, move and jump are each 1.
    EXPECT_EQ(SlimeId::GetStatusLife(bad) * 100 + SlimeId::GetStatusMove(bad) * 10 + SlimeId::GetStatusJump(bad), 111);
  }
}

}  // namespace
