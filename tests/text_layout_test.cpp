// No two texts of a board or of the HUD overlap, in either language: measured from where each
// text's characters are laid out (its box narrowed to the width its characters take).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/system_info.h"
#include "screen_tour.h"
#include "text_checks.h"

namespace {

struct TextLayout : gwtest::ScreenTourFixture, ::testing::WithParamInterface<bool> {};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  // A pixel of slack: neighbouring labels may touch.
  const engine::Rect i = gwtest::Intersect(a, b);
  return i.w > 1.0f && i.h > 1.0f;
}

TEST_P(TextLayout, NoTwoTextsOfABoardOverlap) {
  const bool japanese = GetParam();
  engine::SetSystemLanguageJapaneseOverride(japanese ? 1 : 0);
  gw::Global::ResetForTest();
  GiveTourScores();
  StartGame();
  ASSERT_EQ(gw::Global::Instance().IsEnglish(), !japanese);
  int stops = 0;
  Visit([&](const gwtest::TourStop& stop) {
    ++stops;
    const auto texts = gwtest::ShownTexts(stop.layers);
    if (std::getenv("GW_TOUR_DEBUG"))
      for (auto* t : texts) std::printf("%s: %s\n", stop.name.c_str(), gwtest::Describe(*t).c_str());
    EXPECT_FALSE(texts.empty()) << stop.name;
    for (size_t i = 0; i < texts.size(); ++i) {
      const engine::Rect a = gwtest::TextScreenRect(*texts[i], platform.ScreenSize());
      for (size_t j = i + 1; j < texts.size(); ++j) {
        const engine::Rect b = gwtest::TextScreenRect(*texts[j], platform.ScreenSize());
        EXPECT_FALSE(Overlap(a, b)) << stop.name << ": " << gwtest::Describe(*texts[i]) << " and "
                                    << gwtest::Describe(*texts[j]);
      }
    }
  });
  EXPECT_GE(stops, 15);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextLayout, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "Japanese" : "English"; });

// The measured width is the width the pixel font draws, for every text of the boards.
TEST_F(TextLayout, MeasuredWidthIsTheDrawnWidth) {
  for (const char* s : {"SHORT", "ショートコース", "ステージ 12", "★●○", "ｱｲｳ", "（：）", "No12", "é×"}) {
    SCOPED_TRACE(s);
    EXPECT_FLOAT_EQ(engine::TextLineWidth(s, 8), gwtest::DrawnWidthAt8Px(s));
  }
}

}  // namespace
