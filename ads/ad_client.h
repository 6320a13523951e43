#pragma once
// What the game needs of the advertising services, and nothing more.
//
// The in-app advertising client shows banners and interstitials: a banner view is made for a
// unit id, a size and a place on the screen and loads a request; an interstitial is made for
// a unit id, loads a request, says whether it is loaded, is shown once and tells when the
// player has closed it. Requests name the test devices, on which the client serves test
// advertisements only.
//
// The rewarded video service says whether it works on this device and whether a video is
// ready, and shows one; the result callback later receives finished, skipped or failed.
//
// The services report back on the game's own thread, during a frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gw {

enum class AdSize {
  BANNER,        // the standard 320 x 50 banner
  SMART_BANNER,  // as wide as the screen
};

enum class AdPosition { TOP, BOTTOM };

struct AdRequest {
  std::vector<std::string> testDevices;

  AdRequest& AddTestDevice(std::string id) {
    testDevices.push_back(std::move(id));
    return *this;
  }
  bool NamesTestDevice(const std::string& id) const {
    for (const std::string& d : testDevices)
      if (d == id) return true;
    return false;
  }
};

struct AdEventArgs {};

class BannerView {
 public:
  virtual ~BannerView() = default;
  // The client shows the banner by itself once it has loaded (unless it was hidden).
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Takes the banner off the screen for good.
  virtual void Destroy() = 0;
};

class InterstitialAd {
 public:
  using ClosedHandler = std::function<void(InterstitialAd& sender, const AdEventArgs& args)>;

  virtual ~InterstitialAd() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // Shows it full screen if it is loaded; an interstitial is shown once.
  virtual void Show() = 0;
  virtual void Destroy() = 0;

  // The player has closed the shown interstitial. One handler; setting it again replaces it.
  void SetOnAdClosed(ClosedHandler handler) { mOnAdClosed = std::move(handler); }

 protected:
  void RaiseAdClosed() {
    if (mOnAdClosed) mOnAdClosed(*this, AdEventArgs{});
  }

 private:
  ClosedHandler mOnAdClosed;
};

class AdClient {
 public:
  virtual ~AdClient() = default;
  virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                       AdPosition position) = 0;
  virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
};

enum class ShowResult { FAILED, SKIPPED, FINISHED };

struct ShowOptions {
  std::function<void(ShowResult)> resultCallback;
};

class VideoAdService {
 public:
  virtual ~VideoAdService() = default;
  virtual bool IsSupported() const = 0;
  // A video of the default placement is ready to be shown.
  virtual bool IsReady() const = 0;
  // Shows a video; the callback gets the result when the showing has ended (at once, with
  // FAILED, when nothing could be shown).
  virtual void Show(const ShowOptions& options) = 0;
};

}  // namespace gw
