#pragma once
// The game's banner and interstitial advertisements, through the advertising client. One
// instance for the whole run, made on first use; it anchors itself to a persistent, empty
// scene object named "AdMobManager". Every request names the platform's test device.
//
// The banner is requested once at start-up and shows itself when loaded. The interstitial is
// requested ahead of need; ShowInterstitial passes over a set number of show requests before
// it honours one. An interstitial the player has closed is destroyed at the next request.
#include <memory>

#include "ads/ad_client.h"
#include "core/build_settings.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace gw {

class AdMobManagerAnchor;

class AdMobManager {
 public:
  static constexpr const char* ANDROID_BANNER_ID = BuildSettings::ANDROID_BANNER_ID;
  static constexpr const char* ANDROID_INTERSTITIAL_ID = BuildSettings::ANDROID_INTERSTITIAL_ID;
  static constexpr const char* ANDROID_TEST_DEVICE_ID = BuildSettings::ANDROID_TEST_DEVICE_ID;
  static constexpr const char* IOS_BANNER_ID = BuildSettings::IOS_BANNER_ID;
  static constexpr const char* IOS_INTERSTITIAL_ID = BuildSettings::IOS_INTERSTITIAL_ID;
  static constexpr const char* IOS_TEST_DEVICE_ID = BuildSettings::IOS_TEST_DEVICE_ID;
  // The values of this build's platform.
  static constexpr const char* BANNER_ID = BuildSettings::AD_PLATFORM_IOS ? IOS_BANNER_ID : ANDROID_BANNER_ID;
  static constexpr const char* INTERSTITIAL_ID =
      BuildSettings::AD_PLATFORM_IOS ? IOS_INTERSTITIAL_ID : ANDROID_INTERSTITIAL_ID;
  static constexpr const char* TEST_DEVICE_ID =
      BuildSettings::AD_PLATFORM_IOS ? IOS_TEST_DEVICE_ID : ANDROID_TEST_DEVICE_ID;

  static AdMobManager& Instance();
  ~AdMobManager();
  AdMobManager(const AdMobManager&) = delete;
  AdMobManager& operator=(const AdMobManager&) = delete;

  // Requests a banner at the top of the screen: the full-width smart banner, or the standard
  // one. A banner requested before is taken down first.
  void LoadBanner(bool smartBanner);
  void ShowBanner();
  void HideBanner();

  // Requests an interstitial and sets how many show requests to pass over. A closed one is
  // destroyed first; one that has not been shown is kept (and asked to load again when it is
  // not loaded), so that a ready advertisement is never thrown away.
  void LoadInterstitial(int throughCnt);
  bool IsLoadedInterstitial() const;
  // Shows the loaded interstitial once the through-count has run out; true when shown.
  bool ShowInterstitial();
  // The client's event: the player has closed the interstitial.
  void HandleInterstitialClosed(InterstitialAd& sender, const AdEventArgs& args);

  // For tests and the overlay of the desktop build.
  engine::Object* GetObject() const { return mAdMobManager; }
  InterstitialAd* GetInterstitial() const { return mInterstitial.get(); }
  const AdRequest& GetInterstitialRequest() const { return mInterstitialRequest; }
  bool IsInterstitialClosed() const { return mInterstitialCloseFlg; }
  int GetInterstitialThroughCnt() const { return mInterstitialThroughCnt; }

  // Drops the instance with its banner and interstitial (the next use makes a new one).
  static void ResetForTest();

 private:
  friend class AdMobManagerAnchor;

  AdMobManager();
  void RequestBanner(bool smartBanner);
  void RequestInterstitial();
  AdRequest BuildRequest() const;
  engine::Scene& TargetScene();

  static std::unique_ptr<AdMobManager> mInstance;

  engine::Object* mAdMobManager = nullptr;
  std::unique_ptr<BannerView> mBannerView;
  std::unique_ptr<InterstitialAd> mInterstitial;
  AdRequest mInterstitialRequest;
  bool mInterstitialCloseFlg = false;
  int mInterstitialThroughCnt = 0;
  // Carries the object while no app runs (tools, tests without an app).
  std::unique_ptr<engine::Scene> mOwnScene;
};

}  // namespace gw
