/*
 * Simulates an advertising network with timers and draws the result. The banner and interstitial
 * handles belong to the caller but register themselves with LocalAds, which steps them and looks
 * through them to learn what is on the screen. The overlay component drives it all: each frame it
 * advances the services, handles the back key and then copies their state into its interface
 * objects. Closing a card goes the other way, from button or key into LocalAds and on to the
 * game's callback.
 */
#include "ads/local_ads.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app.h"
#include "engine/canvas.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

namespace gw {

// ---------------------------------------------------------------------------------------------
// Handles

class LocalBanner : public BannerView {
 public:
  LocalBanner(LocalAds& ads, std::string unitId, AdSize size, AdPosition position)
      : mAds(ads), mUnitId(std::move(unitId)), mSize(size), mPosition(position) {
    // LocalAds holds a plain pointer and does not own the handle. Appending keeps the list in
    // order of creation, on which GetShownBanner relies.
    mAds.mBanners.push_back(this);
  }
  ~LocalBanner() override {
    auto& list = mAds.mBanners;
    // Without this the next Step would run through a dangling pointer.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }

  void LoadAd(const AdRequest& request) override {
    if (mState == DESTROYED) return;
    mAds.mRequests.push_back(request);
    if (mState == LOADED) return;  // a new request refreshes nothing we could tell apart
    mState = LOADING;
    // A request repeated while loading starts the wait again from the full time; an interstitial
    // in that state keeps its first timer.
    mLoadLeft = LocalAds::BANNER_LOAD_TIME;
  }
  // Hiding is kept apart from the load state, so a banner hidden while it loads still finishes
  // loading and appears at the next Show.
  void Show() override { mHidden = false; }
  void Hide() override { mHidden = true; }
  // A final state: LoadAd and Step ignore the banner from here on and it is no longer drawn. It
  // stays registered until its owner deletes it.
  void Destroy() override { mState = DESTROYED; }

  void Step(float dt) {
    if (mState != LOADING) return;
    mLoadLeft -= dt;
    if (mLoadLeft <= 0) mState = LOADED;
  }
  bool IsOnScreen() const { return mState == LOADED && !mHidden; }

  LocalAds& mAds;
  std::string mUnitId;
  AdSize mSize;
  AdPosition mPosition;

 private:
  enum State { IDLE, LOADING, LOADED, DESTROYED };
  State mState = IDLE;
  float mLoadLeft = 0;
  bool mHidden = false;
};

// Moves in one direction from IDLE through LOADING, LOADED and SHOWING to CLOSED, and Destroy can
// end it at any point. No step leads back, so another showing needs a new object.
class LocalInterstitial : public InterstitialAd {
 public:
  enum State { IDLE, LOADING, LOADED, SHOWING, CLOSED, DESTROYED };

  LocalInterstitial(LocalAds& ads, std::string unitId) : mAds(ads), mUnitId(std::move(unitId)) {
    mAds.mInterstitials.push_back(this);
  }
  ~LocalInterstitial() override {
    auto& list = mAds.mInterstitials;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }

  void LoadAd(const AdRequest& request) override {
    if (mState == DESTROYED) return;
    mAds.mRequests.push_back(request);
    // One load per interstitial: a load under way or done stands, a shown one is spent.
    if (mState != IDLE) return;
    mState = LOADING;
    mLoadLeft = LocalAds::INTERSTITIAL_LOAD_TIME;
  }
  bool IsLoaded() const override { return mState == LOADED; }
  void Show() override {
    if (mState == LOADED) mState = SHOWING;
  }
  // Destroying an interstitial that is on the screen removes its card without raising the closed
  // event.
  void Destroy() override { mState = DESTROYED; }

  void Step(float dt) {
    if (mState != LOADING) return;
    mLoadLeft -= dt;
    if (mLoadLeft <= 0) mState = LOADED;
  }
  void Close() {
    if (mState != SHOWING) return;
    // Set before the event, so a handler that asks already finds the interstitial closed.
    mState = CLOSED;
    RaiseAdClosed();
  }
  State GetState() const { return mState; }

 private:
  LocalAds& mAds;
  std::string mUnitId;
  State mState = IDLE;
  float mLoadLeft = 0;
};

// ---------------------------------------------------------------------------------------------
// The overlay: draws what the services show, on top of every scene, and carries the close
// buttons.

class LocalAdsOverlay : public engine::ComponentOf<LocalAdsOverlay> {
 public:
  LocalAdsOverlay() { SetWantsUpdate(true); }
  ~LocalAdsOverlay() override {
    LocalAds& ads = LocalAds::Instance();
    // EnsureOverlay may already have put a newer overlay in place for another app; that one must
    // not be forgotten when the old one dies.
    if (ads.mOverlay == this) ads.mOverlay = nullptr;
  }

  void Build();
  void Sync();

 protected:
  void Update(float deltaTime) override {
    // The order lets a load that completes or a key that closes a card show up in the same frame's
    // Sync.
    LocalAds::Instance().Step(deltaTime);
    TakeBackKey();
    Sync();
  }

 private:
  // While a card covers the screen the back key is the card's, as on a phone: it closes the
  // card, and the game below does not see it until it has been let go.
  void TakeBackKey();

  // True from the key press that closed a card until the key is released.
  bool mBackTaken = false;
  // Whether a card was up at the last Sync, so that focus moves only when this changes.
  bool mCardShown = false;
  engine::UiButton* mInterstitialClose = nullptr;
  engine::UiButton* mVideoClose = nullptr;
  engine::Object* mBanner = nullptr;
  engine::UiImage* mBannerBack = nullptr;
  engine::UiImage* mBannerLine = nullptr;
  engine::Object* mInterstitial = nullptr;
  engine::Object* mVideo = nullptr;
  engine::UiText* mVideoCountdown = nullptr;
  engine::UiText* mVideoCaption = nullptr;
  engine::UiImage* mVideoBar = nullptr;
  engine::UiImage* mVideoSlime = nullptr;
  float mVideoClock = 0;
  int mVideoSecondsShown = -1;  // the countdown's number as shown (0: granted)
  LocalAds::BannerSlot mSlot;
};

namespace {

constexpr engine::Color kInk{0.13f, 0.13f, 0.15f, 1};
constexpr engine::Color kPaper{0.97f, 0.97f, 0.95f, 1};
constexpr engine::Color kBlue{0.16f, 0.42f, 0.86f, 1};
constexpr engine::Color kBadge{0.98f, 0.76f, 0.12f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
// Font sizes that come out at whole multiples of the 8-pixel font on the usual 616 x 924
// screen (24 and 32 pixels).
constexpr float kSmall = 24.0f * 270.0f / 924.0f;
constexpr float kLarge = 32.0f * 270.0f / 924.0f;

// Coordinates are relative to the parent's position. Touches are caught only on request: by the
// full-screen backgrounds and the close buttons, but not by the banner.
engine::UiImage* Rect(engine::Scene& s, engine::Object* parent, const char* name, float x, float y, float w, float h,
                      engine::Color c, bool catchesTouches = false) {
  engine::Object* o = s.CreateObject(name, parent);
  o->SetLocalPosition({x, y, 0});
  auto* img = o->AddComponent<engine::UiImage>();
  img->size = {w, h};
  img->color = c;
  img->raycastTarget = catchesTouches;
  return img;
}

engine::UiText* Text(engine::Scene& s, engine::Object* parent, const char* name, float x, float y, float w,
                     std::string text, float size, engine::Color c,
                     engine::UiText::Align align = engine::UiText::Align::Center) {
  engine::Object* o = s.CreateObject(name, parent);
  o->SetLocalPosition({x, y, 0});
  auto* t = o->AddComponent<engine::UiText>();
  t->text = std::move(text);
  t->fontSize = size;
  t->color = c;
  t->size = {w, size * 2};
  t->align = align;
  return t;
}

// The action is a plain function pointer, so the lambdas given here capture nothing and reach the
// services through LocalAds::Instance(). At (74, 119) and 20 units wide, the button ends 6 units
// from the right and top edges of the 180 x 270 canvas.
engine::UiButton* CloseButton(engine::Scene& s, engine::Object* parent, void (*action)()) {
  engine::UiImage* img = Rect(s, parent, "Close", LocalAds::CLOSE_BUTTON_X, LocalAds::CLOSE_BUTTON_Y, 20, 20,
                              {0.1f, 0.1f, 0.1f, 0.85f}, true);
  Rect(s, &img->GetObject(), "Ring", 0, 0, 18, 18, {1, 1, 1, 0.25f});
  Rect(s, &img->GetObject(), "Hole", 0, 0, 16, 16, {0.1f, 0.1f, 0.1f, 1});
  Text(s, &img->GetObject(), "X", 0, 0, 20, "×", kLarge, kWhite);
  auto* btn = img->GetObject().AddComponent<engine::UiButton>();
  btn->onClick = engine::Callback::Fn(action);
  return btn;
}

// "Ad" in a yellow box, as advertisements are marked.
void Badge(engine::Scene& s, engine::Object* parent, float x, float y) {
  engine::UiImage* b = Rect(s, parent, "Badge", x, y, 15, 10, kBadge);
  Text(s, &b->GetObject(), "Ad", 0, 0, 15, "Ad", kSmall, kInk);
}

const engine::Sprite* SlimeSprite(int frame) {
  const auto& sheet = engine::LoadSprites("Sprites/Slime/Standard");
  // A sheet with too few frames gives no sprite instead of a read past its end.
  return frame >= 0 && frame < static_cast<int>(sheet.size()) ? sheet[frame] : nullptr;
}

}  // namespace

// Runs once, after the component has been attached, since it needs the object and its scene. It
// makes all three displays up front; later Syncs only switch them on and off and adjust them.
void LocalAdsOverlay::Build() {
  engine::Scene& s = GetObject().GetScene();
  engine::Object* root = &GetObject();

  // Banner: a bar across the top (or bottom) of the screen. It takes no touches: there is
  // no advertiser's page to open.
  mBanner = s.CreateObject("Banner", root);
  mBannerBack = Rect(s, mBanner, "Back", 0, 0, 180, 20, kPaper);
  mBannerLine = Rect(s, mBanner, "Edge", 0, -9.5f, 180, 1, {0.55f, 0.55f, 0.55f, 1});
  Badge(s, mBanner, -72, 0);
  Text(s, mBanner, "Label", 8, 0, 150, "Test ad - local banner", kSmall, kInk);

  // Interstitial: a full-screen card.
  mInterstitial = s.CreateObject("Interstitial", root);
  Rect(s, mInterstitial, "Dim", 0, 0, 400, 600, {0, 0, 0, 0.85f}, true);
  engine::Object* card = &Rect(s, mInterstitial, "Card", 0, -6, 150, 206, kPaper)->GetObject();
  // Positions inside the card count from its centre: the header reaches 88 + 15 = 103, which is
  // the top edge of the 206-unit card.
  Rect(s, card, "Header", 0, 88, 150, 30, kBlue);
  Badge(s, card, -60, 88);
  Text(s, card, "Title", 6, 88, 120, "TEST AD", kLarge, kWhite);
  engine::UiImage* pic = Rect(s, card, "Picture", 0, 26, 66, 66, kBlue);
  pic->sprite = SlimeSprite(1);
  Rect(s, card, "Floor", 0, -8, 110, 2, {0.16f, 0.42f, 0.86f, 0.35f});
  Text(s, card, "Kind", 0, -24, 140, "INTERSTITIAL", kLarge, kBlue);
  Text(s, card, "Line1", 0, -44, 140, "A test advertisement of", kSmall, kInk);
  Text(s, card, "Line2", 0, -54, 140, "the game's own. Nothing", kSmall, kInk);
  Text(s, card, "Line3", 0, -64, 140, "leaves this machine.", kSmall, kInk);
  Text(s, card, "Line4", 0, -86, 140, "Close it to go on.", kSmall, {0.45f, 0.45f, 0.48f, 1});
  mInterstitialClose = CloseButton(s, mInterstitial, [] { LocalAds::Instance().CloseInterstitial(); });

  // Rewarded video: the "video" runs in a box, with its countdown above and a progress bar.
  mVideo = s.CreateObject("Video", root);
  Rect(s, mVideo, "Black", 0, 0, 400, 600, {0.02f, 0.02f, 0.03f, 1}, true);
  Badge(s, mVideo, -80, 119);
  mVideoCountdown = Text(s, mVideo, "Countdown", -12, 119, 110, "", kSmall, kWhite, engine::UiText::Align::Left);
  engine::Object* screen = &Rect(s, mVideo, "Screen", 0, 6, 180, 150, {0.09f, 0.12f, 0.22f, 1})->GetObject();
  Rect(s, screen, "Ground", 0, -50, 180, 50, {0.13f, 0.2f, 0.36f, 1});
  mVideoSlime = Rect(s, screen, "Slime", 0, -3, 44, 44, kBadge);
  // The pivot is at the feet, so Sync's height of -25 stands the slime on the ground, whose top
  // edge is -50 + 25 = -25.
  mVideoSlime->pivot = {0.5f, 0};
  mVideoSlime->sprite = SlimeSprite(1);
  Text(s, screen, "Kind", 0, 60, 170, "REWARDED VIDEO", kLarge, kWhite);
  mVideoCaption = Text(s, screen, "Caption", 0, 46, 170, "", kSmall, {0.75f, 0.8f, 0.95f, 1});
  Rect(s, mVideo, "BarBack", 0, -80, 160, 3, {1, 1, 1, 0.2f});
  mVideoBar = Rect(s, mVideo, "Bar", -80, -80, 160, 3, kBadge);
  // Pivoted at its left end, the bar grows to the right from -80 as Sync widens it, and at 160
  // units it covers BarBack exactly.
  mVideoBar->pivot = {0, 0.5f};
  Text(s, mVideo, "Note", 0, -100, 170, "A local test video.", kSmall, {0.6f, 0.6f, 0.65f, 1});
  Text(s, mVideo, "Note2", 0, -110, 170, "Close early to skip it.", kSmall, {0.6f, 0.6f, 0.65f, 1});
  mVideoClose = CloseButton(s, mVideo, [] { LocalAds::Instance().CloseVideo(); });

  // Hides whatever is not showing before the first frame. It uses nearly every pointer set above,
  // so it has to come last.
  Sync();
}

void LocalAdsOverlay::TakeBackKey() {
  using engine::Key;
  LocalAds& ads = LocalAds::Instance();
  engine::InputState& in = engine::Input::State();
  const Key keys[] = {Key::Escape, Key::PadB, Key::PadBack};
  bool held = false;
  for (Key k : keys) held = held || in.held[static_cast<int>(k)];
  if (held && (ads.IsVideoShowing() || ads.IsInterstitialShowing())) {
    // One press closes one card. If another card is still up, holding the key does not close that
    // one as well.
    if (!mBackTaken) {
      if (ads.IsVideoShowing()) ads.CloseVideo();
      else ads.CloseInterstitial();
    }
    mBackTaken = true;
  }
  if (!held) {
    mBackTaken = false;
    return;
  }
  if (!mBackTaken) return;
  // Both the current and the previous state are wiped, so code that compares the two sees neither
  // the press nor a release while the key stays down.
  for (Key k : keys) in.held[static_cast<int>(k)] = in.prevHeld[static_cast<int>(k)] = false;
}

// Derives the display from the services' state alone, so it can be called at any time after Build.
// The services call it on opening and closing a card, so that the change does not wait for the
// next Update.
void LocalAdsOverlay::Sync() {
  LocalAds& ads = LocalAds::Instance();
  // The slot is kept from frame to frame, so that copying its unit name reuses its room.
  LocalAds::BannerSlot& slot = mSlot;
  const bool banner = ads.GetShownBanner(slot);
  mBanner->SetActive(banner);
  if (banner) {
    const float w = slot.size == AdSize::SMART_BANNER ? 180.0f : 160.0f;
    mBannerBack->size.x = w;
    mBannerLine->size.x = w;
    const bool top = slot.position == AdPosition::TOP;
    // The canvas reaches 135 units up and down from its centre, so a bar 20 units high lies flush
    // with the edge at 125.
    mBanner->SetLocalPosition({0, top ? 125.0f : -125.0f, 0});
    // The thin line belongs on the side facing the game: the bottom of a top banner, the top of a
    // bottom one.
    mBannerLine->GetObject().SetLocalPosition({0, top ? -9.5f : 9.5f, 0});
  }
  const bool inter = ads.IsInterstitialShowing();
  mInterstitial->SetActive(inter);
  const bool video = ads.IsVideoShowing();
  mVideo->SetActive(video);
  // A card that comes up takes the keyboard's focus to its close button, and gives it up
  // when it goes.
  if ((inter || video) != mCardShown && engine::App::HasCurrent()) {
    engine::UiEventSystem& events = engine::App::Current().GetEvents();
    // Focus is given up below only if it is still on one of the close buttons; if something else
    // has taken it meanwhile, it stays there.
    if (inter || video) events.SetFocus(video ? mVideoClose : mInterstitialClose);
    else if (events.GetFocus() == mVideoClose || events.GetFocus() == mInterstitialClose) events.ClearFocus();
  }
  mCardShown = inter || video;
  // -1 is neither a countdown number nor the 0 of a granted reward, so the next video writes its
  // texts anew.
  if (!video) mVideoSecondsShown = -1;
  if (video) {
    const float left = ads.GetVideoTimeLeft();
    mVideoClock = LocalAds::VIDEO_TIME - left;
    if (left > 0) {
      // The texts change once a second, not every frame.
      const int seconds = static_cast<int>(std::ceil(left));
      // Rounded up, so 4.2 seconds left reads as 5 and the number reaches 0 only when the time has
      // really run out.
      if (seconds != mVideoSecondsShown) {
        mVideoSecondsShown = seconds;
        mVideoCountdown->text = "Reward in " + std::to_string(seconds) + " s";
        mVideoCaption->text = "Watch to the end for the reward";
      }
      // The slime hops while the video runs.
      const float phase = std::fmod(mVideoClock, 0.8f) / 0.8f;
      // Half a sine wave per 0.8 seconds. At clock 1.0 the phase is 0.2 / 0.8 = 0.25, the hop
      // about 0.71 and the height -25 + 18 * 0.71, about -12.
      const float hop = std::sin(phase * 3.14159265f);
      mVideoSlime->GetObject().SetLocalPosition({0, -25 + 18 * hop, 0});
      // Frame 8 is used near the ground, 11 on the way up and 13 on the way down.
      mVideoSlime->sprite = SlimeSprite(hop > 0.15f ? (phase < 0.5f ? 11 : 13) : 8);
    } else if (mVideoSecondsShown != 0) {
      mVideoSecondsShown = 0;
      mVideoCountdown->text = "Reward granted";
      mVideoCaption->text = "Thank you for watching!";
      mVideoSlime->GetObject().SetLocalPosition({0, -25, 0});
      mVideoSlime->sprite = SlimeSprite(1);
    }
    // After 2 of the 5 seconds the bar is 160 * 0.4 = 64 units wide.
    mVideoBar->size.x = 160.0f * std::clamp(mVideoClock / LocalAds::VIDEO_TIME, 0.0f, 1.0f);
  }
}

// ---------------------------------------------------------------------------------------------
// The services

LocalAds& LocalAds::Instance() {
  // Never destroyed: handles held by other singletons may outlive any order of teardown.
  static LocalAds* instance = new LocalAds();
  return *instance;
}

std::unique_ptr<BannerView> LocalAds::CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) {
  return std::make_unique<LocalBanner>(*this, unitId, size, position);
}

std::unique_ptr<InterstitialAd> LocalAds::CreateInterstitial(const std::string& unitId) {
  return std::make_unique<LocalInterstitial>(*this, unitId);
}

// False during a showing and for VIDEO_LOAD_TIME after it, so two videos cannot overlap.
bool LocalAds::IsReady() const { return !mVideoShowing && mVideoReadyLeft <= 0; }

void LocalAds::Show(const ShowOptions& options) {
  if (!IsReady()) {
    if (options.resultCallback) options.resultCallback(ShowResult::FAILED);
    return;
  }
  mVideoShowing = true;
  mVideoLeft = VIDEO_TIME;
  // Kept until CloseVideo, which delivers the result; the countdown reaching zero does not call
  // it.
  mVideoCallback = options.resultCallback;
  if (mOverlay) mOverlay->Sync();
}

// Stepping the handles changes only their own state and calls no game code, so the lists cannot
// change under these loops.
void LocalAds::Step(float deltaTime) {
  for (LocalBanner* b : mBanners) b->Step(deltaTime);
  for (LocalInterstitial* i : mInterstitials) i->Step(deltaTime);
  // Stops at exactly 0, which CloseVideo reads as watched to the end. The video then stays up
  // until it is closed, and loading of the next one does not start before that.
  if (mVideoShowing) mVideoLeft = std::max(mVideoLeft - deltaTime, 0.0f);
  else if (mVideoReadyLeft > 0) mVideoReadyLeft -= deltaTime;
}

void LocalAds::CloseInterstitial() {
  for (LocalInterstitial* i : mInterstitials) {
    if (i->GetState() == LocalInterstitial::SHOWING) {
      i->Close();
      // Close runs the game's handler, which may create or delete interstitials and so change the
      // list; the loop must not go on after it.
      break;
    }
  }
  if (mOverlay) mOverlay->Sync();
}

void LocalAds::CloseVideo() {
  if (!mVideoShowing) return;
  // Taken before mVideoLeft is cleared below, or every video would count as finished.
  const ShowResult result = mVideoLeft > 0 ? ShowResult::SKIPPED : ShowResult::FINISHED;
  mVideoShowing = false;
  mVideoLeft = 0;
  mVideoReadyLeft = VIDEO_LOAD_TIME;
  // The callback is moved out and runs last, with the state already reset. If it calls Show again,
  // the next video is still loading and that call gets FAILED at once, without disturbing this
  // one.
  std::function<void(ShowResult)> callback = std::move(mVideoCallback);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  mVideoCallback = nullptr;
  if (mOverlay) mOverlay->Sync();
  if (callback) callback(result);
}

bool LocalAds::GetShownBanner(BannerSlot& out) const {
  // Searched from the back, so the newest visible banner wins. When there is none, `out` is left
  // as it was.
  for (auto it = mBanners.rbegin(); it != mBanners.rend(); ++it) {
    if ((*it)->IsOnScreen()) {
      // Member by member: the name is copied into the room `out` already has.
      out.size = (*it)->mSize;
      out.position = (*it)->mPosition;
      out.unitId = (*it)->mUnitId;
      return true;
    }
  }
  return false;
}

bool LocalAds::IsInterstitialShowing() const {
  return std::any_of(mInterstitials.begin(), mInterstitials.end(),
                     [](const LocalInterstitial* i) { return i->GetState() == LocalInterstitial::SHOWING; });
}

void LocalAds::EnsureOverlay() {
  // Without an app there is no frame update, so time advances only through direct calls to Step.
  if (!engine::App::HasCurrent()) return;
  engine::Scene& scene = engine::App::Current().GetScene();
  if (mOverlay) {
    // Comparing scenes makes repeated calls cheap and harmless while the same app's scene is in
    // use.
    if (&mOverlay->GetObject().GetScene() == &scene) return;
    // Another app runs now: the old overlay stays behind with its scene.
    mOverlay = nullptr;
  }
  engine::Object* o = scene.CreateObject("LocalAds");
  auto* canvas = o->AddComponent<engine::Canvas>();
  canvas->sortingOrder = 1000;  // over every scene's interface
  // Keeps the overlay, and with it the services' clock, alive when the game changes scenes.
  scene.DontDestroyOnLoad(o);
  mOverlay = o->AddComponent<LocalAdsOverlay>();
  // Separate from the constructor, because Build reaches its scene through the object the
  // component is attached to.
  mOverlay->Build();
}

void LocalAds::ResetForTest() {
  mRequests.clear();
  mVideoReadyLeft = VIDEO_LOAD_TIME;
  mVideoLeft = 0;
  mVideoShowing = false;
  // A pending callback is dropped without being called. The overlay also stays, and its next Sync
  // takes the video card down.
  mVideoCallback = nullptr;
  // Handles still held elsewhere stay registered; the tests drop their managers first.
}

}  // namespace gw
