// Our local advertising services: loading delays, the full-screen cards and their close
// buttons, the rewarded video's results, advertising switched off, and pictures of the cards.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "ads/ad_mob_manager.h"
#include "ads/ad_services.h"
#include "ads/local_ads.h"
#include "ending_headless_util.h"

namespace {

using gw::AdMobManager;
using gw::LocalAds;
using gw::RewardedVideo;
using gw::ShowResult;

// Members are initialised in declaration order, so the fresh game is set up before the reference
// to the local services is taken.
struct LocalAdsTest : ::testing::Test {
  gwtest::FreshGame fresh;
  LocalAds& ads = LocalAds::Instance();
};

TEST_F(LocalAdsTest, InterstitialLoadsAfterADelayAndTheCloseButtonRaisesTheEvent) {
  AdMobManager& m = AdMobManager::Instance();
  m.LoadInterstitial(0);
  ads.Step(LocalAds::INTERSTITIAL_LOAD_TIME * 0.9f);
  EXPECT_FALSE(m.IsLoadedInterstitial());
  EXPECT_FALSE(m.ShowInterstitial());
  // The steps add up: 0.9 and 0.2 of the delay make 1.1, just past it, while the check before this
  // ran at 0.9.
  ads.Step(LocalAds::INTERSTITIAL_LOAD_TIME * 0.2f);
  ASSERT_TRUE(m.IsLoadedInterstitial());

  EXPECT_TRUE(m.ShowInterstitial());
  EXPECT_TRUE(ads.IsInterstitialShowing());
  EXPECT_FALSE(m.IsLoadedInterstitial()) << "shown once";
  // A long step shows that no timeout closes the card; only the explicit close below does, and
  // that also sets the manager's closed flag.
  ads.Step(30.0f);
  EXPECT_TRUE(ads.IsInterstitialShowing()) << "stays until the player closes it";
  ads.CloseInterstitial();
  EXPECT_FALSE(ads.IsInterstitialShowing());
  EXPECT_TRUE(m.IsInterstitialClosed());

  // The next request replaces the spent one, which loads again after the delay.
  m.LoadInterstitial(0);
  EXPECT_FALSE(m.IsLoadedInterstitial());
  // A single step of exactly the load time is enough here, so the delay counts as over when it is
  // reached, not only when it is passed.
  ads.Step(LocalAds::INTERSTITIAL_LOAD_TIME);
  EXPECT_TRUE(m.IsLoadedInterstitial());
}

TEST_F(LocalAdsTest, BannerShowsItselfOnceLoadedUntilHidden) {
  AdMobManager& m = AdMobManager::Instance();
  LocalAds::BannerSlot slot;
  m.LoadBanner(true);
  EXPECT_FALSE(ads.GetShownBanner(slot));
  ads.Step(LocalAds::BANNER_LOAD_TIME);
  ASSERT_TRUE(ads.GetShownBanner(slot));
  EXPECT_EQ(slot.size, gw::AdSize::SMART_BANNER);
  EXPECT_EQ(slot.position, gw::AdPosition::TOP);
  EXPECT_EQ(slot.unitId, AdMobManager::BANNER_ID);
  m.HideBanner();
  EXPECT_FALSE(ads.GetShownBanner(slot));
  // Hiding keeps the loaded banner: showing it again works at once, with no second load and no
  // further step.
  m.ShowBanner();
  EXPECT_TRUE(ads.GetShownBanner(slot));
  for (const gw::AdRequest& r : ads.GetRequests()) EXPECT_TRUE(r.NamesTestDevice(AdMobManager::TEST_DEVICE_ID));
}

TEST_F(LocalAdsTest, VideoIsSkippedWhenClosedEarlyAndFinishedAfterTheCountdown) {
  std::optional<ShowResult> result;
  // Clears the previous outcome first, so an empty result means that the callback of this showing
  // has not run yet.
  auto show = [&] {
    result.reset();
    RewardedVideo::Show([&](ShowResult r) { result = r; });
  };
  EXPECT_TRUE(RewardedVideo::IsSupported());
  EXPECT_FALSE(RewardedVideo::IsReady()) << "still loading at start";
  // No step follows before the check, so the callback must have run inside Show itself.
  show();
  EXPECT_EQ(result, ShowResult::FAILED) << "nothing to show: failed at once";

  // The limit is inclusive: a tenth of a second short of VIDEO_TIME is still skipped, exactly
  // VIDEO_TIME counts as finished, and watching longer changes nothing.
  struct Case {
    float watched;
    ShowResult want;
  } cases[] = {{2.0f, ShowResult::SKIPPED}, {LocalAds::VIDEO_TIME - 0.1f, ShowResult::SKIPPED},
               {LocalAds::VIDEO_TIME, ShowResult::FINISHED}, {60.0f, ShowResult::FINISHED}};
  for (const Case& c : cases) {
    // On the first pass this completes the load pending since the start; on later passes it
    // completes the one that follows the previous close.
    ads.Step(LocalAds::VIDEO_LOAD_TIME);
    ASSERT_TRUE(RewardedVideo::IsReady());
    show();
    EXPECT_TRUE(ads.IsVideoShowing());
    EXPECT_FALSE(RewardedVideo::IsReady()) << "one video at a time";
    // Reaching the end of the countdown reports nothing by itself. The callback runs on closing,
    // and the time watched by then decides between skipped and finished.
    ads.Step(c.watched);
    EXPECT_FALSE(result.has_value()) << "reported when it ends";
    ads.CloseVideo();
    EXPECT_EQ(result, c.want) << "watched " << c.watched << " s";
    EXPECT_FALSE(RewardedVideo::IsReady()) << "the next one loads first";
  }
}

TEST_F(LocalAdsTest, AdvertisingOffLoadsNothingAndTheVideoIsUnsupported) {
  // Switched off before the first request, so neither load leaves an entry in the request list,
  // and stepping a full minute brings up no banner or interstitial.
  gw::AdServices::SetEnabled(false);
  AdMobManager& m = AdMobManager::Instance();
  m.LoadBanner(true);
  m.LoadInterstitial(0);
  ads.Step(60.0f);
  LocalAds::BannerSlot slot;
  EXPECT_FALSE(ads.GetShownBanner(slot));
  EXPECT_TRUE(ads.GetRequests().empty());
  EXPECT_FALSE(m.IsLoadedInterstitial());
  EXPECT_FALSE(m.ShowInterstitial());
  EXPECT_FALSE(RewardedVideo::IsSupported());
  EXPECT_FALSE(RewardedVideo::IsReady());
  std::optional<ShowResult> result;
  // Even with advertising off the callback is still called, so a caller that waits for a result
  // gets one.
  RewardedVideo::Show([&](ShowResult r) { result = r; });
  EXPECT_EQ(result, ShowResult::FAILED);
  EXPECT_FALSE(ads.IsVideoShowing());
}

// The whole way through a headless run: the banner at start, the interstitial and the video
// over the ending scene, closed with taps on their buttons.
TEST_F(LocalAdsTest, HeadlessCardsCloseWithATapAndArePictured) {
  gwtest::HeadlessRun run(gw::kEndingScene);
  AdMobManager& m = AdMobManager::Instance();
  m.LoadBanner(true);
  m.LoadInterstitial(0);
  ASSERT_NE(ads.GetOverlay(), nullptr);
  EXPECT_TRUE(run.scene().Find("LocalAds")->IsPersistent());
  // From here the run's own frames advance the loading; this test never steps the services
  // directly. The same wait also readies the video that is shown later.
  run.Seconds(3.0f);
  ASSERT_TRUE(m.IsLoadedInterstitial());
  ASSERT_TRUE(m.ShowInterstitial());
  EXPECT_TRUE(std::filesystem::exists(run.Shot("ad_interstitial.png")));

  run.Tap(0, 0);  // the card itself does nothing
  EXPECT_TRUE(ads.IsInterstitialShowing());
  run.Tap(LocalAds::CLOSE_BUTTON_X, LocalAds::CLOSE_BUTTON_Y);
  EXPECT_FALSE(ads.IsInterstitialShowing());
  EXPECT_TRUE(m.IsInterstitialClosed());

  std::optional<ShowResult> result;
  ASSERT_TRUE(RewardedVideo::IsReady());
  RewardedVideo::Show([&](ShowResult r) { result = r; });
  // Two seconds is short of the countdown, as in the table of the earlier test, so the tap on the
  // close button gives a skipped result.
  run.Seconds(2.0f);
  EXPECT_TRUE(std::filesystem::exists(run.Shot("ad_video.png")));
  run.Tap(LocalAds::CLOSE_BUTTON_X, LocalAds::CLOSE_BUTTON_Y);
  EXPECT_EQ(result, ShowResult::SKIPPED);

  // The back key closes a card as on a phone, and the scene below never sees that press.
  run.Seconds(LocalAds::VIDEO_LOAD_TIME);
  // The result still holds SKIPPED from the first video, so FINISHED below can only come from this
  // second callback.
  RewardedVideo::Show([&](ShowResult r) { result = r; });
  // The extra half second keeps the countdown from ending just short of its limit when the time is
  // made up of whole frames.
  run.Seconds(LocalAds::VIDEO_TIME + 0.5f);
  auto& held = engine::Input::State().held;
  // The key is pressed by writing the shared input state directly. After one frame the flag must
  // be false again, which shows that the card took the press.
  held[static_cast<int>(engine::Key::Escape)] = true;
  run.Frames(1);
  EXPECT_EQ(result, ShowResult::FINISHED);
  EXPECT_FALSE(held[static_cast<int>(engine::Key::Escape)]);
  EXPECT_FALSE(engine::Input::GetKeyDown(engine::Key::Escape));
  held[static_cast<int>(engine::Key::Escape)] = false;

  // The overlay and its state go along to the next scene.
  run.scene().RequestLoadScene(gw::kEndingScene);
  // The scene change is only requested above and is carried out by this frame. The banner loaded
  // at the start must still be showing afterwards.
  run.Frames(1);
  LocalAds::BannerSlot slot;
  EXPECT_TRUE(ads.GetShownBanner(slot));
  EXPECT_NE(run.scene().Find("LocalAds"), nullptr);
  EXPECT_NE(ads.GetOverlay(), nullptr);
}

}  // namespace
