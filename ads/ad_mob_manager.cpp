/*
 * Keeps at most one banner and one interstitial alive behind a singleton and passes the game's
 * calls on to whichever client AdServices hands out. The interstitial goes round in a cycle: a
 * request creates or keeps it, ShowInterstitial counts down and then shows it, the closed event
 * raises a flag, and the next request replaces it. The scene object carries no advertisement; its
 * anchor component clears the manager's pointer when the object dies first.
 */
#include "ads/ad_mob_manager.h"

#include "ads/ad_services.h"
#include "engine/app.h"
#include "engine/scene.h"

namespace gw {

// Sits on the manager's object and lets go of it when the object goes away with its scene.
class AdMobManagerAnchor : public engine::ComponentOf<AdMobManagerAnchor> {
 public:
  ~AdMobManagerAnchor() override {
    // Reads mInstance directly because Instance() would create a manager during teardown.
    AdMobManager* m = AdMobManager::mInstance.get();
    if (m && m->mAdMobManager == &GetObject()) m->mAdMobManager = nullptr;
  }
};

namespace {
constexpr const char* kObjectName = "AdMobManager";
}

std::unique_ptr<AdMobManager> AdMobManager::mInstance;

AdMobManager& AdMobManager::Instance() {
  if (!mInstance) mInstance.reset(new AdMobManager());
  return *mInstance;
}

AdMobManager::AdMobManager() {
  engine::Scene& scene = TargetScene();
  // An object of that name already in the scene is not adopted, so mAdMobManager stays null.
  if (scene.Find(kObjectName)) return;
  engine::Object* o = scene.CreateObject(kObjectName);
  o->AddComponent<AdMobManagerAnchor>();
  scene.DontDestroyOnLoad(o);
  mAdMobManager = o;
}

AdMobManager::~AdMobManager() {
  if (mInterstitial) mInterstitial->Destroy();
  if (mBannerView) mBannerView->Destroy();
}

engine::Scene& AdMobManager::TargetScene() {
  if (engine::App::HasCurrent()) return engine::App::Current().GetScene();
  if (!mOwnScene) mOwnScene = std::make_unique<engine::Scene>();
  return *mOwnScene;
}

void AdMobManager::ResetForTest() {
  if (!mInstance) return;
  if (engine::Object* o = mInstance->mAdMobManager) {
    // Cleared first, so the anchor's destructor finds nothing to undo. The object goes before the
    // manager because its scene may be mOwnScene, which dies with the manager.
    mInstance->mAdMobManager = nullptr;
    o->GetScene().Destroy(o);
  }
  mInstance.reset();
}

AdRequest AdMobManager::BuildRequest() const {
  AdRequest request;
  request.AddTestDevice(TEST_DEVICE_ID);
  return request;
}

void AdMobManager::LoadBanner(bool smartBanner) { RequestBanner(smartBanner); }

void AdMobManager::RequestBanner(bool smartBanner) {
  const AdSize size = smartBanner ? AdSize::SMART_BANNER : AdSize::BANNER;
  // Only one banner at a time: a second one would sit on top of the first.
  if (mBannerView) mBannerView->Destroy();
  mBannerView = AdServices::Client().CreateBannerView(BANNER_ID, size, AdPosition::TOP);
  mBannerView->LoadAd(BuildRequest());
}

void AdMobManager::ShowBanner() {
  if (mBannerView) mBannerView->Show();
}

void AdMobManager::HideBanner() {
  if (mBannerView) mBannerView->Hide();
}

void AdMobManager::LoadInterstitial(int throughCnt) {
  RequestInterstitial();
  mInterstitialThroughCnt = throughCnt;
}

void AdMobManager::RequestInterstitial() {
  if (mInterstitial && mInterstitialCloseFlg) {
    mInterstitial->Destroy();
    mInterstitial.reset();
  }
  if (!mInterstitial) mInterstitial = AdServices::Client().CreateInterstitial(INTERSTITIAL_ID);
  mInterstitialRequest = BuildRequest();
  // An unshown interstitial that is already loaded is kept as it is; one still waiting gets
  // another request.
  if (!mInterstitial->IsLoaded()) mInterstitial->LoadAd(mInterstitialRequest);
  mInterstitial->SetOnAdClosed(
      [this](InterstitialAd& sender, const AdEventArgs& args) { HandleInterstitialClosed(sender, args); });
  mInterstitialCloseFlg = false;
}

bool AdMobManager::IsLoadedInterstitial() const { return mInterstitial && mInterstitial->IsLoaded(); }

bool AdMobManager::ShowInterstitial() {
  if (!IsLoadedInterstitial()) return false;
  // With a count of 2, two calls on a loaded interstitial return false and the third shows it.
  // Calls made before it has loaded do not use up the count.
  if (mInterstitialThroughCnt <= 0) {
    mInterstitial->Show();
    return true;
  }
  --mInterstitialThroughCnt;
  return false;
}

// Only notes the closing. The call comes from inside the interstitial's own RaiseAdClosed, so
// deleting it here would destroy the handler while it runs.
void AdMobManager::HandleInterstitialClosed(InterstitialAd&, const AdEventArgs&) { mInterstitialCloseFlg = true; }

}  // namespace gw
