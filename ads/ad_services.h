#pragma once
// Where the game finds its advertising services. This build has no advertising network: the
// services are our local ones (ads/local_ads.h), which show test advertisements on the screen
// and reach nothing outside the game. Advertising can be switched off for a run (the build
// setting GW_ADS_ENABLED, or --no-ads on the command line): then nothing ever loads and the
// video service reports itself unsupported.
#include <functional>

#include "ads/ad_client.h"

namespace gw {

class AdServices {
 public:
  // The banner and interstitial client, and the rewarded video service, of this run.
  static AdClient& Client();
  static VideoAdService& Video();

  // On by default (the build setting). Switch it off before anything asks for an
  // advertisement; what was made before keeps the service it was made with.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  // Tests put their own services in place; nullptr goes back to the local ones. Enabled
  // goes back to the build setting with ResetForTest.
  static void UseForTest(AdClient* client, VideoAdService* video);
  static void ResetForTest();
};

// The rewarded video, as the boards ask for it.
class RewardedVideo {
 public:
  static bool IsSupported();
  // A video of the default placement is ready.
  static bool IsReady();
  // Shows a video; the callback receives the result once the showing is over (at once, with
  // FAILED, when no video could be shown).
  static void Show(std::function<void(ShowResult)> resultCallback);
};

}  // namespace gw
