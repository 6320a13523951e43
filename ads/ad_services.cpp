/*
 * Decides on every call which advertising service answers: the silent one when advertising is off,
 * else one put in place by a test, else the local one. RewardedVideo goes through the same choice,
 * so a change takes effect at its next call. Banners and interstitials already handed out are not
 * affected.
 */
#include "ads/ad_services.h"

#include "ads/local_ads.h"
#include "core/build_settings.h"

namespace gw {
namespace {

// What advertising is when it is off: banners and interstitials that never load, and a
// video service that is not there.
class OffBanner : public BannerView {
 public:
  void LoadAd(const AdRequest&) override {}
  void Show() override {}
  void Hide() override {}
  void Destroy() override {}
};

class OffInterstitial : public InterstitialAd {
 public:
  void LoadAd(const AdRequest&) override {}
  bool IsLoaded() const override { return false; }
  void Show() override {}
  void Destroy() override {}
};

// One object without state plays both roles, so a single instance can serve the whole program.
class OffAds : public AdClient, public VideoAdService {
 public:
  std::unique_ptr<BannerView> CreateBannerView(const std::string&, AdSize, AdPosition) override {
    return std::make_unique<OffBanner>();
  }
  std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string&) override {
    return std::make_unique<OffInterstitial>();
  }
  bool IsSupported() const override { return false; }
  bool IsReady() const override { return false; }
  void Show(const ShowOptions& options) override {
    // The caller still gets its answer, before Show returns, so a game waiting for the result is
    // not left hanging.
    if (options.resultCallback) options.resultCallback(ShowResult::FAILED);
  }
};

OffAds gOff;
bool gEnabled = BuildSettings::ADS_ENABLED;
AdClient* gTestClient = nullptr;
VideoAdService* gTestVideo = nullptr;

}  // namespace

AdClient& AdServices::Client() {
  // The off switch comes before the test services, so a test that installs its own still needs
  // advertising enabled to reach them.
  if (!gEnabled) return gOff;
  if (gTestClient) return *gTestClient;
  LocalAds& local = LocalAds::Instance();
  // The overlay's frame update is what advances loading, so it is checked on each request, also
  // after another app has started.
  local.EnsureOverlay();
  return local;
}

VideoAdService& AdServices::Video() {
  if (!gEnabled) return gOff;
  if (gTestVideo) return *gTestVideo;
  LocalAds& local = LocalAds::Instance();
  local.EnsureOverlay();
  return local;
}

void AdServices::SetEnabled(bool enabled) { gEnabled = enabled; }
bool AdServices::IsEnabled() { return gEnabled; }

void AdServices::UseForTest(AdClient* client, VideoAdService* video) {
  // Both pointers are replaced together, so passing nullptr for one sends that role back to the
  // local service. The objects remain the caller's and have to outlive their use here.
  gTestClient = client;
  gTestVideo = video;
}

void AdServices::ResetForTest() {
  gTestClient = nullptr;
  gTestVideo = nullptr;
  gEnabled = BuildSettings::ADS_ENABLED;
  LocalAds::Instance().ResetForTest();
}

bool RewardedVideo::IsSupported() { return AdServices::Video().IsSupported(); }
bool RewardedVideo::IsReady() { return AdServices::Video().IsReady(); }

void RewardedVideo::Show(std::function<void(ShowResult)> resultCallback) {
  ShowOptions options;
  options.resultCallback = std::move(resultCallback);
  AdServices::Video().Show(options);
}

}  // namespace gw
