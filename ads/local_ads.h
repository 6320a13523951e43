#pragma once
// Our local advertising services for the desktop build. They behave as a real client does,
// but show test advertisements of their own and open no connection:
//
// - a banner loads BANNER_LOAD_TIME after its request and then shows itself as a thin bar at
//   its edge of the screen until it is hidden or destroyed;
// - an interstitial is loaded INTERSTITIAL_LOAD_TIME after its request; shown, it covers the
//   screen until the player taps its close button, which raises its closed event; it is
//   shown once;
// - a rewarded video is ready VIDEO_LOAD_TIME after the start and after each showing; shown,
//   it runs a VIDEO_TIME countdown and ends when the player taps close: skipped before the
//   countdown has run out, finished after.
//
// Time is the game's frame time: the overlay (a persistent interface object in the running
// scene) advances the services once per frame. Tests may call Step and the close operations
// directly. The close button of both full-screen cards sits at the top-right corner of the
// screen, at (164, 16) in the units of an input script; it has the keyboard's focus while its
// card is up, and the back key closes the card too (the game does not see that press).
#include <functional>
#include <string>
#include <vector>

#include "ads/ad_client.h"

namespace gw {

class LocalAdsOverlay;

class LocalAds : public AdClient, public VideoAdService {
 public:
  static constexpr float BANNER_LOAD_TIME = 0.5f;
  static constexpr float INTERSTITIAL_LOAD_TIME = 1.0f;
  static constexpr float VIDEO_LOAD_TIME = 1.0f;
  static constexpr float VIDEO_TIME = 5.0f;
  // The close button, in interface units from the centre of the 180 x 270 canvas.
  static constexpr float CLOSE_BUTTON_X = 74.0f;
  static constexpr float CLOSE_BUTTON_Y = 119.0f;

  // Lives for the whole run.
  static LocalAds& Instance();

  std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) override;
  std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;

  bool IsSupported() const override { return true; }
  bool IsReady() const override;
  void Show(const ShowOptions& options) override;

  // Advances loading and the video's countdown.
  void Step(float deltaTime);
  // The close buttons: the interstitial on the screen, the running video.
  void CloseInterstitial();
  void CloseVideo();

  // What the screen shows.
  struct BannerSlot {
    AdSize size;
    AdPosition position;
    std::string unitId;
  };
  // The banner on the screen (the newest loaded one that is not hidden), or nothing.
  bool GetShownBanner(BannerSlot& out) const;
  bool IsInterstitialShowing() const;
  bool IsVideoShowing() const { return mVideoShowing; }
  float GetVideoTimeLeft() const { return mVideoLeft; }

  // The requests received so far, oldest first (tests check what they name).
  const std::vector<AdRequest>& GetRequests() const { return mRequests; }

  // Makes the overlay in the running app's scene if it is not there yet.
  void EnsureOverlay();
  LocalAdsOverlay* GetOverlay() const { return mOverlay; }

  // Back to the state at start: no banners or interstitials on the screen, the video loading.
  void ResetForTest();

 private:
  friend class LocalBanner;
  friend class LocalInterstitial;
  friend class LocalAdsOverlay;

  LocalAds() = default;

  std::vector<class LocalBanner*> mBanners;
  std::vector<class LocalInterstitial*> mInterstitials;
  std::vector<AdRequest> mRequests;
  float mVideoReadyLeft = VIDEO_LOAD_TIME;
  float mVideoLeft = 0;
  bool mVideoShowing = false;
  std::function<void(ShowResult)> mVideoCallback;
  LocalAdsOverlay* mOverlay = nullptr;
};

}  // namespace gw
