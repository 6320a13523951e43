// The ending: the staff roll's timing in both languages, the buttons sliding in, the end of
// the roll and the fades, the pages the buttons open, the landscape, and pictures of it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/build_settings.h"
#include "core/game_materials.h"
#include "ending_headless_util.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "present/audio_manager.h"
#include "progress/color_set_master.h"
#include "progress/global.h"
#include "progress/my_color_util.h"
#include "scenes/ending_field_panel.h"
#include "scenes/ending_scene_manager.h"
#include "scenes/scene_layouts.h"
#include "ui/obj_anime.h"

namespace {

using gw::EndingSceneManager;

// One frame at 60 frames a second; the tests step the manager by this much, so 60 steps make one
// second.
constexpr float kDt = 1.0f / 60.0f;

// Builds the ending without an app, so a test can drive the manager directly with FrameStep. The
// scene is declared after the fresh game and so is destroyed before it, which matters because it
// is built with that game's context.
struct EndingTest : ::testing::Test {
  gwtest::TempDir dir;
  gwtest::FreshGame fresh;
  std::unique_ptr<engine::Scene> scenePtr;
  // Points into the scene that scenePtr owns. Each Start replaces the scene and looks the manager
  // up again, so a pointer kept from before a second Start is dangling.
  EndingSceneManager* mgr = nullptr;
  engine::Scene& scene() { return *scenePtr; }

  void SetUp() override { engine::SetUserDataDir(dir.path()); }

  // Builds the scene and runs its first frame (the start hook with it).
  void Start(bool english) {
    gw::Global& g = gw::Global::Instance();
    // Language and statistics go in before the scene is built, since the roll's messages depend on
    // them. 3725 s is 62 full minutes, the figure the statistics message must show.
    g.SetEnglishFlg(english);
    g.GetSystemSD().mTotalPlayTime = 3725;
    g.GetSystemSD().mDeathCount = 321;
    scenePtr = std::make_unique<engine::Scene>();
    gw::BuildEndingScene(scene(), fresh.context);
    mgr = scene().Find("EndingSceneManager")->GetComponent<EndingSceneManager>();
    // A step of zero runs the start hook without using up any of the roll's time, so times
    // measured from the first FrameStep begin at 0.
    scene().UpdateComponents(0.0f);
  }
  void RunUntilFinished() {
    // The limit of 6000 frames, 100 s, makes a roll that never ends fail instead of hang. The
    // ASSERT below leaves only this helper, not the test that called it.
    for (int i = 0; i < 100 * 60 && !mgr->mFinishFlg; ++i) mgr->FrameStep(kDt);
    ASSERT_TRUE(mgr->mFinishFlg);
  }
  float X(engine::Component* c) { return c->GetObject().GetLocalPosition().x; }
};

TEST_F(EndingTest, RollShowsEveryMessageForItsShareOfTheTimeAndButtonsSlideInOnCue) {
  struct Case {
    bool english;
    size_t messages;
    int follow, review, exit;  // the message with which each button slides in
    const char* first;
    const char* stats;
  } cases[] = {
      {true, 12, 6, 9, 12, "GOOP WELL\r\nSTAFF", "PLAY TIME\r\n62 MIN\r\n\r\nDEATH COUNT\r\n321"},
      {false, 14, 6, 12, 14, "グープウェル\r\nかいはつスタッフ", "プレーじかん\r\n62ふん\r\n\r\nしんだかいすう\r\n321かい"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english ? "English" : "Japanese");
    Start(c.english);
    // Both languages share the same total time, so with 14 messages instead of 12 each Japanese
    // one is shown for less time.
    const float each = EndingSceneManager::ENDING_TIME / static_cast<float>(c.messages);
    EXPECT_FLOAT_EQ(mgr->mTxtActionTime, each);
    EXPECT_EQ(mgr->mListMsg.size(), c.messages);
    EXPECT_FLOAT_EQ(X(mgr->BTN_EXIT), EndingSceneManager::TXT_MSG_MOVE_VALUE) << "buttons wait off the screen";

    std::vector<std::string> shown;
    std::vector<float> at;
    int follow = 0, review = 0, exit = 0;
    float t = 0;
    while (!mgr->mFinishFlg && t < 100) {
      mgr->FrameStep(kDt);
      t += kDt;
      // Notes a message when the text differs from the last one noted, along with the time it
      // appeared. Empty text is skipped, so the lead-in before the first message does not count as
      // one.
      if (!mgr->TXT_MSG->text.empty() && (shown.empty() || mgr->TXT_MSG->text != shown.back())) {
        shown.push_back(mgr->TXT_MSG->text);
        at.push_back(t);
      }
      // The number of messages noted so far is also the 1-based number of the one on screen. A
      // button's cue is that number at the moment its counter first rises above 0; 0 stands for
      // not seen yet, so later frames leave it alone.
      const int now = static_cast<int>(shown.size());
      if (!follow && mgr->mFollowEnableCount > 0) follow = now;
      if (!review && mgr->mReviewEnableCount > 0) review = now;
      if (!exit && mgr->mExitEnableCount > 0) exit = now;
      // Picks the frame closest to the middle of the message's share, when it has slid in and not
      // begun to slide out. Testing now first keeps at.back() off an empty list.
      if (now >= 1 && std::fabs(t - at.back() - each * 0.5f) < kDt * 0.5f) {
        EXPECT_FLOAT_EQ(X(mgr->TXT_MSG), 0.0f) << "a message rests in the middle";
      }
    }
    ASSERT_EQ(shown.size(), c.messages);
    EXPECT_EQ(shown.front(), c.first);
    // The play time and death count come second to last in both languages.
    EXPECT_EQ(shown[shown.size() - 2], c.stats);
    // Each message ends on the first frame past its time, so the roll runs late by up to a
    // frame per message.
    for (size_t k = 0; k < at.size(); ++k) EXPECT_NEAR(at[k], 1.0f + k * each, (k + 1) * kDt) << "message " << k + 1;
    EXPECT_NEAR(t, 1.0f + EndingSceneManager::ENDING_TIME, (c.messages + 1) * kDt) << "the last one runs its full time";
    EXPECT_EQ(follow, c.follow);
    EXPECT_EQ(review, c.review);
    EXPECT_EQ(exit, c.exit);
    EXPECT_LE(X(mgr->TXT_MSG), -190.0f) << "the last message has slid out";
    for (engine::UiButton* b : {mgr->BTN_FOLLOW, mgr->BTN_REVIEW, mgr->BTN_EXIT}) EXPECT_NEAR(X(b), 0.0f, 1e-3f);
  }
}

// The ratio is the share of the message's time still left, so it runs from 1 down to 0. The slide
// in takes the first 15 % of it: 0.925 is halfway, where x is 200 * cos(45 degrees), about 141.4,
// and at 0.85 the text is in the middle. 0.075 mirrors this on the way out. With through false the
// slide out is dropped and x stays 0 at the end, as the buttons need.
TEST_F(EndingTest, SlideEasesInFromTheRightAndOutToTheLeft) {
  struct Case {
    float ratio;
    bool through;
    float x;
  } cases[] = {{1.0f, true, 200.0f},  {0.925f, true, 200.0f * std::cos(0.5f * 1.5707963f)},
               {0.85f, true, 0.0f},   {0.5f, true, 0.0f},
               {0.075f, true, -200.0f * std::cos(0.5f * 1.5707963f)},
               {0.0f, true, -200.0f}, {0.0f, false, 0.0f}};
  for (const Case& c : cases)
    EXPECT_NEAR(EndingSceneManager::SlidePosX(c.ratio, c.through), c.x, 1e-3f) << c.ratio << " " << c.through;
}

TEST_F(EndingTest, TouchWaitsForTheEndOfTheRollThenFadesOutAndLoadsTheGameScene) {
  bool loaded = false;
  // Takes the game scene's name with a builder that just notes that it ran, so the load can be
  // seen without building the real scene.
  engine::Scene::Register(gw::kGameScene, [&](engine::Scene&) { loaded = true; });
  Start(true);
  // Ten seconds in, the fade in is long over and the roll still has messages to show, so the touch
  // falls in the middle of it.
  for (int i = 0; i < 10 * 60; ++i) mgr->FrameStep(kDt);
  mgr->TouchScreenAction();
  EXPECT_FALSE(mgr->mFinishFlg) << "a touch during the roll does nothing";
  EXPECT_FLOAT_EQ(mgr->mCurtainActionCount, 0.0f);

  RunUntilFinished();
  // Three seconds is longer than the two-second fade, so a fade out that started by itself would
  // have requested the load by now.
  for (int i = 0; i < 3 * 60; ++i) mgr->FrameStep(kDt);
  EXPECT_FALSE(scene().HasPendingLoad()) << "waits for a touch";
  EXPECT_FLOAT_EQ(mgr->IMG_CURTAIN->color.a, 0.0f);

  mgr->TouchScreenAction();
  EXPECT_FLOAT_EQ(mgr->mCurtainActionCount, EndingSceneManager::CURTAIN_ACTION_TIME);
  // 60 of the fade's 120 frames, hence half covered. The next 59 stop one frame short of the end,
  // where nothing may be requested yet.
  for (int i = 0; i < 60; ++i) mgr->FrameStep(kDt);
  EXPECT_NEAR(mgr->IMG_CURTAIN->color.a, 0.5f, 1e-3f);
  for (int i = 0; i < 59; ++i) mgr->FrameStep(kDt);
  EXPECT_FALSE(scene().HasPendingLoad());
  // Slightly longer than a frame, so that rounding over 120 steps cannot leave a sliver of the
  // countdown.
  mgr->FrameStep(kDt * 1.01f);
  EXPECT_TRUE(scene().HasPendingLoad()) << "requested as the fade ends";
  EXPECT_FLOAT_EQ(mgr->IMG_CURTAIN->color.a, 1.0f);
  // The request is only carried out at the end of the frame; until then the ending is still the
  // current scene.
  scene().EndFrame();
  EXPECT_TRUE(loaded);
  EXPECT_EQ(scene().GetSceneName(), gw::kGameScene);
}

TEST_F(EndingTest, ExitDuringTheFadeInStartsTheFadeOutAtOnce) {
  Start(false);
  EXPECT_EQ(gw::AudioManager::Instance().GetCurrentBgm(), gw::SoundId::BGM_DEFAULT);
  EXPECT_FALSE(gw::AudioManager::Instance().GetSource(gw::SoundId::BGM_DEFAULT)->loop) << "played once";
  // Half a second of the two-second fade in takes the curtain from 1 to 0.75, so the exit comes
  // while it is still partly closed.
  for (int i = 0; i < 30; ++i) mgr->FrameStep(kDt);
  EXPECT_NEAR(mgr->IMG_CURTAIN->color.a, 0.75f, 1e-3f) << "fading in";

  mgr->ButtonExit();
  EXPECT_TRUE(mgr->mFinishFlg);
  // NUM is what the audio manager reports when no music is current.
  EXPECT_EQ(gw::AudioManager::Instance().GetCurrentBgm(), gw::SoundId::NUM) << "the music stops";
  mgr->FrameStep(kDt);
  // The fade out does not carry on from 0.75: it starts at 0, and one frame of two seconds adds
  // kDt / 2, about 0.008.
  EXPECT_NEAR(mgr->IMG_CURTAIN->color.a, 0.5f * kDt, 1e-4f) << "from fully clear";
  for (int i = 0; i < 60; ++i) mgr->FrameStep(kDt);
  mgr->ButtonExit();
  // 61 frames have gone by, so 2 - 61/60 = 0.98 s are left. A press that started the fade over
  // would put the count back to 2.
  EXPECT_LT(mgr->mCurtainActionCount, 1.0f) << "a second press does not start the fade over";
  // 59 frames are left; the two spare ones allow for rounding.
  for (int i = 0; i < 61 && !scene().HasPendingLoad(); ++i) mgr->FrameStep(kDt);
  EXPECT_TRUE(scene().HasPendingLoad());
}

TEST_F(EndingTest, LandscapeShowsTheChosenSlimeFadesItsEdgesAndScrollsTheGround) {
  // Has to be chosen before Start, as the landscape's pictures are already in place when it
  // returns.
  gw::Global::Instance().GetSystemSD().SetSlimeId(gw::SlimeId::CAT);
  Start(true);
  gw::EndingFieldPanel* field = mgr->FIELD_PANEL;
  const auto& sheet = engine::LoadSprites(gw::SlimeId::GetFilePath(gw::SlimeId::CAT));
  ASSERT_GE(sheet.size(), 8u);
  // The four pictures use these cells of the slime's sheet, which is why the sheet needs at least
  // 8.
  const int frames[4] = {1, 5, 6, 7};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(field->LIST_SLIME_PIC[i]->sprite, sheet[frames[i]]);

  ASSERT_EQ(field->LIST_IMG_MASK.size(), static_cast<size_t>(gw::EndingFieldPanel::MASK_NUM));
  engine::Object* parent = field->LIST_IMG_MASK[0]->GetObject().GetParent();
  // The strips lie side by side, 8 units apart from x = -80, so strip 10 is at the centre, x = 0.
  for (int i = 0; i < gw::EndingFieldPanel::MASK_NUM; ++i) {
    engine::UiImage* strip = field->LIST_IMG_MASK[i];
    EXPECT_EQ(strip->GetObject().GetParent(), parent);
    EXPECT_FLOAT_EQ(strip->GetObject().GetLocalPosition().x, -80.0f + 8.0f * i);
  }
  EXPECT_FLOAT_EQ(field->LIST_IMG_MASK.front()->color.a, 1.0f);
  EXPECT_FLOAT_EQ(field->LIST_IMG_MASK.back()->color.a, 1.0f);
  // A strip's alpha is 1 - sin of its way across, as an angle from 0 to pi: strip 10 is halfway,
  // sin = 1, fully clear. Strip 5 is a quarter across and comes to 1 - 0.707 = 0.293.
  EXPECT_NEAR(field->LIST_IMG_MASK[10]->color.a, 0.0f, 1e-6f);
  EXPECT_NEAR(field->LIST_IMG_MASK[5]->color.a, 1.0f - std::sin(0.25f * 3.14159265f), 1e-5f);

  // The landscape's animations take their pace from the music that plays over the ending.
  for (gw::ObjAnime* a : field->LIST_OBJ_ANIME)
    EXPECT_FLOAT_EQ(a->GetActionTime(), gw::SoundId::GetLogoActionTime(gw::SoundId::BGM_DEFAULT) * 0.5f);

  // The ground runs from +5 to -5 every half second and jumps back.
  const float land0 = X(field->IMG_LAND);
  EXPECT_NEAR(land0, 5.0f, 1e-4f) << "the first frame starts a new run";
  // Half of the half-second run: 5 - 10 * 0.5 = 0. After 0.45 s in total it is 5 - 9 = -4.
  field->UpdateEndingFieldPanel(0.25f);
  EXPECT_NEAR(X(field->IMG_LAND), 0.0f, 1e-4f);
  field->UpdateEndingFieldPanel(0.2f);
  EXPECT_NEAR(X(field->IMG_LAND), -4.0f, 1e-4f);
  // This brings the run to 0.51 s, past its end. The 0.01 s left over is not carried into the next
  // run, which would put the ground at 4.8 instead of 5.
  field->UpdateEndingFieldPanel(0.06f);
  EXPECT_NEAR(X(field->IMG_LAND), 5.0f, 1e-4f);
}

TEST(EndingPages, FollowAndReviewOpenTheirPages) {
  // Needs the whole app, since its recording platform collects the opened pages instead of showing
  // them. The comparison also fixes their order, follow first.
  gwtest::HeadlessRun run(gw::kEndingScene);
  auto* mgr = run.scene().Find("EndingSceneManager")->GetComponent<EndingSceneManager>();
  run.Frames(1);
  mgr->ButtonFollow();
  mgr->ButtonReview();
  EXPECT_EQ(run.platform.urls, (std::vector<std::string>{gw::BuildSettings::FOLLOW_URL, gw::BuildSettings::STORE_URL}));
}

// Pictures of the roll in both languages, with the banner at the top as in the game.
TEST(EndingPictures, RollInBothLanguages) {
  struct Case {
    bool english;
    gw::ColorSetId::ID colors;
    int message;  // 1-based
    const char* file;
  } cases[] = {{true, gw::ColorSetId::DEFAULT, 11, "ending_en.png"}, {false, gw::ColorSetId::AQUA, 9, "ending_ja.png"}};
  // The colour sets are written into materials that other tests share, so they are copied here and
  // put back after the last run.
  engine::Material saved[6];
  engine::Material* themed[6] = {gw::GameMaterials::ObjBack(), gw::GameMaterials::ObjFront(), gw::GameMaterials::ObjAccent(),
                                 gw::GameMaterials::UiBack(),  gw::GameMaterials::UiFront(),  gw::GameMaterials::UiAccent()};
  for (int i = 0; i < 6; ++i) saved[i] = *themed[i];
  for (const Case& c : cases) {
    // A new run for each language. The settings below follow its construction, which sets up a
    // fresh game, and come before its first frame, when no part of the roll has been shown.
    gwtest::HeadlessRun run(gw::kEndingScene);
    gw::Global& g = gw::Global::Instance();
    g.SetMaterial(themed[0], themed[1], themed[2], themed[3], themed[4], themed[5]);
    g.SetEnglishFlg(c.english);
    g.GetSystemSD().mTotalPlayTime = 4 * 3600 + 25 * 60;
    g.GetSystemSD().mDeathCount = 1234;
    g.GetSystemSD().SetSlimeId(c.english ? gw::SlimeId::STANDARD : gw::SlimeId::CAT);
    const gw::ColorSetData& set = gw::ColorSetMaster::GetColorSetData(c.colors);
    g.SetMaterialColor(gw::MyColorUtil::CreateColor(set.mBackColorValue), gw::MyColorUtil::CreateColor(set.mFrontColorValue),
                       gw::MyColorUtil::CreateColor(set.mAccentColorValue));
    gw::AdMobManager::Instance().LoadBanner(true);
    const float each = EndingSceneManager::ENDING_TIME / (c.english ? 12.0f : 14.0f);
    // One second of lead-in, the full shares of the messages before, then 40 % into the wanted
    // one, when it rests in the middle. English message 11 is thus taken after 1 s and 10.4
    // shares.
    run.Seconds(1.0f + (c.message - 1) * each + each * 0.4f);
    // Shot deletes an older picture of that name first, so the file's existence shows that this
    // run wrote it.
    EXPECT_TRUE(std::filesystem::exists(run.Shot(c.file)));
  }
  for (int i = 0; i < 6; ++i) *themed[i] = saved[i];
}

}  // namespace
