// The banner and interstitial wrapper against a recording advertising client: the
// through-count, which interstitials are kept or destroyed, the test device in every request,
// and the persistent anchor object.
#include <gtest/gtest.h>

#include "ads/ad_mob_manager.h"
#include "ads/ad_services.h"
#include "ending_headless_util.h"
#include "engine/scene.h"

namespace {

using gw::AdMobManager;

// Records everything the manager asks of the client.
struct FakeClient : gw::AdClient {
  // Counts go to the client through the reference, not into the view, so they can still be read
  // after the manager has dropped the banner.
  struct Banner : gw::BannerView {
    FakeClient& c;
    explicit Banner(FakeClient& client) : c(client) {}
    void LoadAd(const gw::AdRequest& r) override { c.requests.push_back(r); }
    void Show() override { ++c.bannerShows; }
    void Hide() override { ++c.bannerHides; }
    void Destroy() override { ++c.bannerDestroys; }
  };
  struct Inter : gw::InterstitialAd {
    FakeClient& c;
    bool loaded = false;
    int loads = 0;
    explicit Inter(FakeClient& client) : c(client) {}
    void LoadAd(const gw::AdRequest& r) override {
      c.requests.push_back(r);
      ++loads;
      // With loadAtOnce false the advertisement stays unloaded until the test sets the flag
      // itself, which gives control over the time between request and arrival.
      loaded = c.loadAtOnce;
    }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
      ++c.shows;
      // Showing uses the advertisement up, so a second show needs another load.
      loaded = false;
    }
    void Destroy() override { ++c.interDestroys; }
    // Plays the player's part by raising the closed event; showing alone does not raise it.
    void PlayerCloses() { RaiseAdClosed(); }
  };

  std::unique_ptr<gw::BannerView> CreateBannerView(const std::string& unitId, gw::AdSize size,
                                                   gw::AdPosition position) override {
    bannerUnit = unitId;
    bannerSize = size;
    bannerPosition = position;
    ++bannerCreates;
    // The new object keeps a reference to this client, so the client has to outlive the views it
    // hands out.
    return std::make_unique<Banner>(*this);
  }
  std::unique_ptr<gw::InterstitialAd> CreateInterstitial(const std::string& unitId) override {
    interUnit = unitId;
    ++interCreates;
    return std::make_unique<Inter>(*this);
  }

  bool loadAtOnce = true;
  std::vector<gw::AdRequest> requests;
  std::string bannerUnit, interUnit;
  gw::AdSize bannerSize = gw::AdSize::BANNER;
  gw::AdPosition bannerPosition = gw::AdPosition::BOTTOM;
  int bannerCreates = 0, bannerDestroys = 0, bannerShows = 0, bannerHides = 0;
  int interCreates = 0, interDestroys = 0, shows = 0;
};

// The client is declared before the fresh game and is therefore destroyed after it, so it still
// exists while the game is torn down.
struct AdMobManagerTest : ::testing::Test {
  FakeClient client;
  gwtest::FreshGame fresh;
  void SetUp() override { gw::AdServices::UseForTest(&client, nullptr); }
  // The cast holds because the fake client creates only Inter objects. Fetch the pointer again
  // after a load that may replace the advertisement.
  FakeClient::Inter* Current() { return static_cast<FakeClient::Inter*>(AdMobManager::Instance().GetInterstitial()); }
};

TEST_F(AdMobManagerTest, ThroughCountPassesOverShowRequestsThenShows) {
  // A through-count of n makes the first n show requests on a loaded advertisement return false,
  // and the next one shows it: 2 gives false, false, true.
  struct Case {
    int throughCnt;
    std::vector<bool> results;
  } cases[] = {{0, {true}}, {1, {false, true}}, {2, {false, false, true}}};
  for (const Case& c : cases) {
    // Each case starts from a reset game, and the fake is then installed again. The client itself
    // lives through the whole test, so its show counter is set back by hand.
    gwtest::FreshGame::Reset();
    gw::AdServices::UseForTest(&client, nullptr);
    client.shows = 0;
    client.loadAtOnce = false;
    AdMobManager& m = AdMobManager::Instance();
    m.LoadInterstitial(c.throughCnt);
    // This request must not use up the count; otherwise the case with 1 would show on its first
    // loaded request instead of its second.
    EXPECT_FALSE(m.ShowInterstitial()) << "not loaded yet";
    EXPECT_EQ(m.GetInterstitialThroughCnt(), c.throughCnt) << "a request without an advertisement counts nothing";
    Current()->loaded = true;
    std::vector<bool> got;
    for (size_t i = 0; i < c.results.size(); ++i) got.push_back(m.ShowInterstitial());
    EXPECT_EQ(got, c.results) << "through-count " << c.throughCnt;
    EXPECT_EQ(client.shows, 1);
    EXPECT_FALSE(m.ShowInterstitial()) << "a shown interstitial is spent";
  }
}

TEST_F(AdMobManagerTest, UnshownInterstitialIsKeptAndClosedOneIsDestroyedAtTheNextLoad) {
  client.loadAtOnce = false;
  AdMobManager& m = AdMobManager::Instance();
  m.LoadInterstitial(0);
  FakeClient::Inter* first = Current();
  // The waiting advertisement is reused: the same object gets a second load request, and only the
  // through-count changes, from 0 to 3.
  m.LoadInterstitial(3);
  EXPECT_EQ(Current(), first);
  EXPECT_EQ(client.interCreates, 1);
  EXPECT_EQ(client.interDestroys, 0);
  EXPECT_EQ(first->loads, 2) << "not loaded yet: asked again";
  EXPECT_EQ(m.GetInterstitialThroughCnt(), 3);

  first->loaded = true;
  // Now that it is loaded, the call sends no further request, so the load counter stays at 2. It
  // does set the through-count back to 0, which lets the next show succeed at once.
  m.LoadInterstitial(0);
  EXPECT_EQ(first->loads, 2) << "a loaded advertisement is not thrown away";
  EXPECT_TRUE(m.ShowInterstitial());
  EXPECT_FALSE(m.IsInterstitialClosed());
  first->PlayerCloses();
  EXPECT_TRUE(m.IsInterstitialClosed());
  EXPECT_EQ(client.interDestroys, 0) << "closing destroys nothing by itself";

  // The closed advertisement is destroyed here and a new one takes its place, so the pointer in
  // first is not used after this call. The closed flag starts again as false.
  m.LoadInterstitial(0);
  EXPECT_EQ(client.interDestroys, 1);
  EXPECT_EQ(client.interCreates, 2);
  EXPECT_NE(Current(), nullptr);
  EXPECT_FALSE(m.IsInterstitialClosed());
  EXPECT_EQ(client.interUnit, AdMobManager::INTERSTITIAL_ID);
}

TEST_F(AdMobManagerTest, EveryRequestNamesTheTestDevice) {
  AdMobManager& m = AdMobManager::Instance();
  m.LoadBanner(true);
  EXPECT_EQ(client.bannerUnit, AdMobManager::BANNER_ID);
  EXPECT_EQ(client.bannerSize, gw::AdSize::SMART_BANNER);
  EXPECT_EQ(client.bannerPosition, gw::AdPosition::TOP);
  m.LoadBanner(false);
  EXPECT_EQ(client.bannerSize, gw::AdSize::BANNER);
  EXPECT_EQ(client.bannerDestroys, 1) << "one banner at a time";
  m.LoadInterstitial(0);
  m.ShowInterstitial();
  Current()->PlayerCloses();
  m.LoadInterstitial(0);

  // Two banner loads and two interstitial loads make four. The second interstitial load sends a
  // request because the first advertisement was shown and closed.
  ASSERT_EQ(client.requests.size(), 4u);
  for (const gw::AdRequest& r : client.requests) EXPECT_TRUE(r.NamesTestDevice(AdMobManager::TEST_DEVICE_ID));
  EXPECT_TRUE(m.GetInterstitialRequest().NamesTestDevice(AdMobManager::TEST_DEVICE_ID));
  EXPECT_STREQ(AdMobManager::TEST_DEVICE_ID, AdMobManager::ANDROID_TEST_DEVICE_ID) << "the desktop uses the Android values";

  m.HideBanner();
  m.ShowBanner();
  EXPECT_EQ(client.bannerHides, 1);
  EXPECT_EQ(client.bannerShows, 1);
}

TEST_F(AdMobManagerTest, AnchorObjectIsPersistentAndMadeOnlyOnce) {
  // The run comes first so that a scene exists when the manager is asked for its anchor object.
  gwtest::HeadlessRun run(gw::kEndingScene);
  gw::AdServices::UseForTest(&client, nullptr);
  engine::Object* o = AdMobManager::Instance().GetObject();
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->GetName(), "AdMobManager");
  EXPECT_TRUE(o->IsPersistent());
  run.scene().LoadSceneNow(gw::kEndingScene);
  EXPECT_EQ(run.scene().Find("AdMobManager"), o) << "survives a scene load";

  // A manager made again finds the object there and makes no second one.
  AdMobManager::ResetForTest();
  run.Frames(1);
  // An object of that name is placed before the manager is made again. The new manager then holds
  // no anchor of its own, so GetObject returns null.
  engine::Object* existing = run.scene().CreateObject("AdMobManager");
  EXPECT_EQ(AdMobManager::Instance().GetObject(), nullptr);
  int named = 0;
  // Each comparison adds 0 or 1. A total of 1 also shows that the anchor from before the reset is
  // gone.
  for (engine::Object* r : run.scene().GetRoots()) named += r->GetName() == "AdMobManager";
  EXPECT_EQ(named, 1);
  EXPECT_EQ(run.scene().Find("AdMobManager"), existing);
}

}  // namespace
