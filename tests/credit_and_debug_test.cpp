// The credit panel's text in both languages, the debug banner's frame rate and the sample
// scene's touch read-out.
#include <gtest/gtest.h>

#include <sstream>

#include "core/game_materials.h"
#include "ending_headless_util.h"
#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui_text.h"
#include "progress/global.h"
#include "ui/credit_names.h"
#include "ui/credit_panel.h"
#include "scenes/debug_banner.h"
#include "scenes/sample_scene_manager.h"
#include "scenes/scene_layouts.h"

namespace {

// Cuts a text at each "\r\n" and keeps the empty pieces, so blank lines count: "a\r\n\r\nb" gives
// "a", "", "b". An empty text gives one empty entry, so front() on the result is valid. A text
// that ends in a line break gives an extra empty entry at the end.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t nl = text.find("\r\n", start);
    out.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) return out;
    start = nl + 2;
  }
}

// The clock is a static of the engine, and the banner test moves it by hand, so TearDown sets it
// back to 0 for whatever test follows in the same process.
struct CreditTest : ::testing::Test {
  gwtest::TempDir dir;
  gwtest::FreshGame fresh;
  void SetUp() override { engine::SetUserDataDir(dir.path()); }
  void TearDown() override { engine::Time::realtimeSinceStartup = 0; }
};

TEST_F(CreditTest, CreditTextHasItsSeventeenLinesInBothLanguages) {
  using C = gw::CreditNames;
  // One entry for each line, with "" for the blank ones. The text must end right after RIGHTS: a
  // closing line break would come out of Lines as an eighteenth entry and fail the size check.
  const std::string en[17] = {"CREDIT", "", "",
                              std::string("SE,BGM : ") + C::MUSIC, C::MUSIC_URL, "",
                              std::string("SE,BGM : ") + C::SOUND, C::SOUND_URL, "",
                              std::string("FONT : ") + C::FONT, C::FONT_URL, "",
                              "Development：tarnvick", C::DEVELOPER_URL, "", "", C::RIGHTS};
  const std::string ja[17] = {"クレジット", "", "",
                              std::string("効果音、BGM：") + C::MUSIC + "様", C::MUSIC_URL, "",
                              std::string("効果音、BGM：") + C::SOUND + "様", C::SOUND_URL, "",
                              std::string("フォント：") + C::FONT + "様", C::FONT_URL, "",
                              "開発：tarnvick（ターンヴィック）", C::DEVELOPER_URL, "", "", C::RIGHTS};
  for (bool eng : {true, false}) {
    const std::vector<std::string> lines = Lines(gw::CreditPanel::BuildCreditText(eng));
    // Stops here on a wrong count, since the loop below indexes lines up to 16.
    ASSERT_EQ(lines.size(), 17u);
    for (int i = 0; i < 17; ++i) EXPECT_EQ(lines[i], eng ? en[i] : ja[i]) << "line " << i + 1;
  }
}

TEST_F(CreditTest, PanelOpensWithTheTextOfTheLanguageOfTheMomentAndCloses) {
  engine::Scene scene;
  engine::Object* canvas = scene.CreateObject("Canvas");
  gw::CreditPanel* panel = gw::BuildCreditPanel(scene, canvas);
  EXPECT_FALSE(panel->GetObject().IsActiveSelf());
  // The language has to be set before the panel opens, because opening is what builds the text.
  // The second half switches it while the panel is closed and opens the same panel again, which
  // would show the English text if it were kept from the first time.
  gw::Global::Instance().SetEnglishFlg(true);
  panel->OpenCreditPanel();
  EXPECT_TRUE(panel->GetObject().IsActiveInHierarchy());
  EXPECT_EQ(Lines(panel->TXT_CREDIT->text).front(), "CREDIT");
  panel->CloseCreditPanel();
  EXPECT_FALSE(panel->GetObject().IsActiveSelf());
  gw::Global::Instance().SetEnglishFlg(false);
  panel->OpenCreditPanel();
  EXPECT_EQ(Lines(panel->TXT_CREDIT->text).front(), "クレジット") << "built anew at every opening";
}

TEST_F(CreditTest, DebugBannerRefreshesTheFrameRateAtMostTwiceASecond) {
  // Runs once from clock zero and once from 12.5 s, so the first refresh may not depend on the
  // clock starting at 0. Each round builds its own scene and banner, so the frame rate starts
  // afresh.
  for (double startAt : {0.0, 12.5}) {
    SCOPED_TRACE(startAt);
    engine::Scene scene;
    engine::Object* o = scene.CreateObject("DebugBanner");
    auto* text = o->AddComponent<engine::UiText>();
    auto* banner = o->AddComponent<gw::DebugBanner>();
    banner->TEXT_DEBUG = text;
    gw::ShareData& share = gw::Global::Instance().GetShareData();
    share.mCurrentAreaX = 2;
    share.mCurrentAreaY = 4;

    engine::Time::realtimeSinceStartup = startAt;
    int refreshes = 0;
    float last = banner->mFps;
    for (int frame = 0; frame < 180; ++frame) {  // three seconds at 60 frames a second
      // Worked out from the frame number rather than added up, so rounding does not pile up over
      // the 180 frames. It is set before the update so that the components see the new time.
      engine::Time::realtimeSinceStartup = startAt + frame / 60.0;
      scene.UpdateComponents(1.0f / 60.0f);
      // Frames 0 to 29 reach 29/60 = 0.483 s, short of the first half second, so the rate must
      // still read 0.
      if (frame < 30) {
        EXPECT_EQ(text->text, "POS(2,4) FPS:0") << "frame " << frame;
      }
      // Counts changes of the value, not refreshes as such: one that arrives at the same number
      // goes unseen. That is why the lower bound below is just 1, while the upper one is 3 s x 2 =
      // 6.
      if (banner->mFps != last) ++refreshes, last = banner->mFps;
    }
    EXPECT_NEAR(banner->mFps, 60.0f, 0.01f);
    EXPECT_LE(refreshes, 6);
    EXPECT_GE(refreshes, 1);
    // rfind with position 0 can match at the start alone, so this is a prefix test. The number
    // after it is left out as it may carry rounding digits.
    EXPECT_EQ(text->text.rfind("POS(2,4) FPS:", 0), 0u);
  }
  EXPECT_EQ(gw::DebugBanner::FormatNumber(60.0f), "60");
  EXPECT_EQ(gw::DebugBanner::FormatNumber(59.5f), "59.5");
}

TEST_F(CreditTest, SampleSceneShowsEveryTouchInWorldAndScreenUnits) {
  engine::Scene scene;
  auto* cam = scene.CreateObject("MainCamera")->AddComponent<engine::Camera>();
  // Half the view's height is 10.5 units, so 21 units span 924 px, 44 px to a unit. The touch at
  // (352, 506) lies 44 px from the centre (308, 462) on both axes, which gives (1.0, 1.0).
  cam->orthographicSize = 10.5f;
  const engine::Vec2 screen{616, 924};
  std::vector<engine::Touch> touches{{0, {308, 462}, engine::Touch::Phase::Began},
                                     {1, {352, 506}, engine::Touch::Phase::Stationary}};
  // With no touches the heading line remains, with its line break.
  EXPECT_EQ(gw::SampleSceneManager::BuildTouchText({}, cam, screen), "brenlow\r\n");
  EXPECT_EQ(gw::SampleSceneManager::BuildTouchText(touches, cam, screen),
            "brenlow\r\n(0.0, 0.0) ( (308.0, 462.0)\r\n(1.0, 1.0) ( (352.0, 506.0)\r\n");
}

TEST_F(CreditTest, SampleSceneStartsInBlackWhiteAndRed) {
  engine::Material saved[6];
  engine::Material* m[6] = {gw::GameMaterials::ObjBack(), gw::GameMaterials::ObjFront(), gw::GameMaterials::ObjAccent(),
                            gw::GameMaterials::UiBack(),  gw::GameMaterials::UiFront(),  gw::GameMaterials::UiAccent()};
  // The materials are shared by the whole process, so each is saved before it is greyed. Grey is
  // none of the three expected colours, so the check below passes only if the scene has set them.
  for (int i = 0; i < 6; ++i) saved[i] = *m[i], m[i]->color = {0.5f, 0.5f, 0.5f, 1};
  {
    // The run lives in its own block so that the app is gone before the saved materials are put
    // back.
    gwtest::HeadlessRun run(gw::kSampleScene);
    run.Frames(2);
    const engine::Color want[3] = {{0, 0, 0, 1}, {1, 1, 1, 1}, {1, 0, 0, 1}};
    // The array holds back, front and accent twice, first for objects and then for the interface,
    // so i % 3 picks the expected colour for both groups.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m[i]->color, want[i % 3]) << i;
    // The credit button opens the panel, its close button shuts it.
    run.Tap(0, -100);
    engine::Object* panel = run.scene().Find("CreditPanel");
    ASSERT_NE(panel, nullptr);
    run.Tap(0, -120);
    EXPECT_FALSE(panel->IsActiveSelf());
  }
  for (int i = 0; i < 6; ++i) *m[i] = saved[i];
}

}  // namespace
