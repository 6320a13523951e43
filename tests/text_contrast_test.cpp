// Every text of every board and of the HUD reads at 4.5 : 1 or better against what lies
// behind it, in every colour set (the player's own random set with several draws), measured
// on the drawn picture: the screen with the text against the same screen without it.
#include <gtest/gtest.h>

#include <cstdio>

#include "progress/random_manager.h"
#include "screen_tour.h"
#include "text_checks.h"
#include "ui/color_edit_board.h"

namespace {

struct Palette {
  gw::ColorSetId::ID set;
  uint32_t seed;  // for the player's own set
};

std::string PaletteName(const Palette& p) {
  return p.set == gw::ColorSetId::ORIGINAL ? "Original" + std::to_string(p.seed) : "Set" + std::to_string(p.set);
}

std::vector<Palette> AllPalettes() {
  std::vector<Palette> out;
  for (int s = 0; s < gw::ColorSetId::ORIGINAL; ++s) out.push_back({static_cast<gw::ColorSetId::ID>(s), 0});
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) out.push_back({gw::ColorSetId::ORIGINAL, seed});
  return out;
}

struct TextContrastTest : gwtest::ScreenTourFixture, ::testing::WithParamInterface<Palette> {};

TEST_P(TextContrastTest, EveryTextReadsOnWhatLiesBehindIt) {
  const Palette p = GetParam();
  GiveTourScores();
  StartGame();
  if (p.set == gw::ColorSetId::ORIGINAL) gw::RandomManager::Instance().SeedAtStart(p.seed);
  popup->COLOR_EDIT_BOARD->ChangeColor(p.set);
  Frames(2);
  gwtest::Picture with(platform.ScreenSize()), without(platform.ScreenSize());
  ASSERT_TRUE(with.Ok() && without.Ok());
  int measured = 0;
  Visit([&](const gwtest::TourStop& stop) {
    with.Draw(app->GetScene());
    for (engine::UiText* t : gwtest::ShownTexts(stop.layers)) {
      const gwtest::TextContrast c = gwtest::MeasureTextContrast(app->GetScene(), *t, with, without);
      if (c.pixels == 0) continue;  // drawn nowhere (covered or off the list's view)
      ++measured;
      EXPECT_GE(c.ratio, 4.5f) << stop.name << ": " << gwtest::Describe(*t) << " reads at " << c.ratio << " : 1";
    }
  });
  EXPECT_GT(measured, 60);
}

INSTANTIATE_TEST_SUITE_P(ColourSets, TextContrastTest, ::testing::ValuesIn(AllPalettes()),
                         [](const auto& param) { return PaletteName(param.param); });

}  // namespace
