// Colour values, the colour set table and the random custom colours.
#include <gtest/gtest.h>

#include "progress/color_set_master.h"
#include "progress/my_color_util.h"
#include "progress/random_manager.h"

namespace {

using gw::ColorSetId;
using gw::ColorSetMaster;
using gw::MyColorUtil;

// A colour value is a decimal number: a leading 1, then three digits each for red, green and blue,
// so 1255000000 is 255, 0, 0. The leading 1 keeps the zeros of a small red in place, and the
// largest value, 1255255255, still fits an int.
TEST(ColorValue, ConvertsBothWays) {
  const engine::Color red = MyColorUtil::CreateColor(1255000000);
  EXPECT_EQ(red, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(MyColorUtil::CreateColorValue(red), 1255000000);
  // 0.5 * 255 is 127.5, which has to round up to 128; cutting it off would give 127.
  EXPECT_EQ(MyColorUtil::CreateColorValue({0.5f, 0.5f, 0.5f, 0.3f}), 1128128128) << "alpha is ignored";
  // Every value of the table survives the round trip.
  for (int id = 0; id < ColorSetId::NUM; ++id) {
    const gw::ColorSetData& d = ColorSetMaster::GetColorSetData(static_cast<ColorSetId::ID>(id));
    for (int v : {d.mBackColorValue, d.mFrontColorValue, d.mAccentColorValue})
      EXPECT_EQ(MyColorUtil::CreateColorValue(MyColorUtil::CreateColor(v)), v) << id;
  }
}

TEST(ColorSets, TableButtonsAndFallback) {
  const gw::ColorSetData& death = ColorSetMaster::GetColorSetData(ColorSetId::DEATH);
  EXPECT_TRUE(death.mButtonColorTypeFlg);
  EXPECT_EQ(death.GetButtonColor(), 1200000000) << "a dark red button";
  EXPECT_EQ(death.GetLabelColor(), 1000000000) << "with a black label";
  const gw::ColorSetData& fire = ColorSetMaster::GetColorSetData(ColorSetId::FIRE);
  EXPECT_EQ(fire.GetButtonColor(), fire.mFrontColorValue);
  EXPECT_EQ(fire.mBgm, gw::SoundId::BGM_FIRE);
  // Addresses are compared, so an id past the end or below zero must return the default entry
  // itself and not merely equal colours.
  EXPECT_EQ(&ColorSetMaster::GetColorSetData(ColorSetId::NUM), &ColorSetMaster::GetColorSetData(ColorSetId::DEFAULT));
  EXPECT_EQ(&ColorSetMaster::GetColorSetData(static_cast<ColorSetId::ID>(-3)),
            &ColorSetMaster::GetColorSetData(ColorSetId::DEFAULT));
  // Pins the number of sets, so adding or removing one means changing this line too.
  EXPECT_EQ(ColorSetId::ColorSetNum(), 12);
}

TEST(ColorSets, RandomCustomColoursStayInTheirRanges) {
  gw::RandomManager::ResetForTest();
  for (int i = 0; i < 300; ++i) {
    for (bool dark : {true, false}) {
      const int v = MyColorUtil::CreateRandomColorValue(dark);
      // Splits the value into its channels; the remainder drops the leading 1. For 1125060005 this
      // gives 125, 60 and 5.
      for (int ch : {(v / 1000000) % 1000, (v / 1000) % 1000, v % 1000}) {
        EXPECT_EQ(ch % 5, 0);
        if (dark) {
          EXPECT_LE(ch, 125);
        } else {
          // 125 is allowed in both ranges: it is the brightest dark channel and the darkest light
          // one.
          EXPECT_TRUE(ch >= 125 && ch <= 255) << ch;
        }
      }
    }
  }
}

}  // namespace
