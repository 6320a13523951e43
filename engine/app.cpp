/*
 * Runs the game one frame at a time. AdvanceFrame polls input, publishes the time, passes on pause
 * changes, lets the interface and the components react, runs the trigger step, draws if a picture
 * is wanted and then closes the frame. Quit requests gather in mQuit, or in a process-wide flag
 * when they come from a signal, and take effect at the end of a frame through Shutdown. The
 * constructor makes the app the current one and installs the audio backend; the destructor undoes
 * both.
 */
#include "engine/app.h"

#include <csignal>

#include "engine/audio.h"
#include "engine/engine_config.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/time.h"

namespace engine {
namespace {
App* gCurrent = nullptr;
// A signal handler may write a volatile sig_atomic_t, which is why the request is a bare flag that
// AdvanceFrame looks at later.
volatile std::sig_atomic_t gQuitSignal = 0;

void BroadcastPause(Object* o, bool paused) {
  if (!o->IsActiveInHierarchy()) return;
  // A pause hook may add components, so the loop indexes and reads the size anew each turn instead
  // of holding iterators. The child list below is copied for the same reason.
  for (size_t i = 0; i < o->GetComponents().size(); ++i) App::SendPause(o->GetComponents()[i].get(), paused);
  std::vector<Object*> children = o->GetChildren();
  for (Object* c : children) BroadcastPause(c, paused);
}
}  // namespace

void App::SendPause(Component* c, bool paused) { c->OnApplicationPause(paused); }

void App::RequestQuitFromSignal() { gQuitSignal = 1; }

void App::Shutdown() {
  if (mShutDown) return;
  // Set before the hooks run, so a hook that calls Shutdown again returns at once.
  mShutDown = true;
  mQuit = true;
  // Pushed in reverse so that the first root is popped first. With roots A and B and a child C
  // under A, the hooks run in the order A, C, B.
  std::vector<Object*> stack(mScene.GetRoots().rbegin(), mScene.GetRoots().rend());
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    // Children are pushed only further down, so skipping an object skips everything below it.
    if (o->IsDestroyed() || !o->IsActiveInHierarchy()) continue;
    for (size_t i = 0; i < o->GetComponents().size(); ++i) o->GetComponents()[i]->OnApplicationQuit();
    const std::vector<Object*>& children = o->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
  }
}

App::App(Platform& platform) : mPlatform(platform) {
  gCurrent = this;
  SetAudioBackend(&platform.Audio());
}

App::~App() {
  // A termination request is served by the app that ran; the next one starts afresh.
  gQuitSignal = 0;
  SetAudioBackend(nullptr);
  // A newer App may already have taken the place; then its pointer must stay.
  if (gCurrent == this) gCurrent = nullptr;
}

// Needs a living App, since the pointer is not checked; ask HasCurrent where there may be none.
App& App::Current() { return *gCurrent; }
bool App::HasCurrent() { return gCurrent != nullptr; }

void App::Start(const std::string& firstScene) { mScene.LoadSceneNow(firstScene); }

Vec2 App::ScreenSize() const { return mPlatform.ScreenSize(); }

std::string App::KeyName(Key k) const { return mPlatform.KeyName(k); }

void App::OpenUrl(const std::string& url) { mPlatform.OpenUrl(url); }

void App::SetClipboardText(const std::string& text) { mPlatform.SetClipboardText(text); }
std::string App::GetClipboardText() const { return mPlatform.GetClipboardText(); }

ShareResult App::Share(const std::string& text, const std::string& link, const std::string& imageFile) {
  return mPlatform.Share(text, link, imageFile);
}

void App::SendApplicationPause(bool paused) {
  std::vector<Object*> roots = mScene.GetRoots();
  for (Object* r : roots) BroadcastPause(r, paused);
}

bool App::AdvanceFrame(float deltaTime) {
  InputState& in = Input::State();
  // Must come before PollInput, which updates the state in place; afterwards last frame's keys
  // would be lost.
  in.prevHeld = in.held;
  bool closed = false;
  mPlatform.PollInput(in, closed);
  NoteKeyDevice(in);
  if (closed || gQuitSignal) mQuit = true;
  if (!mMultiTouch && in.touches.size() > 1) in.touches.resize(1);
  if (std::string shot = mPlatform.TakeScreenshotRequest(); !shot.empty()) mScreenshotFile = shot;

  Time::deltaTime = deltaTime;
  Time::realtimeSinceStartup = mPlatform.Now();
  ++Time::frameCount;

  // A negative value means no change, 1 means paused, and any other value means resumed.
  const int pause = mPlatform.TakePauseChange();
  if (pause >= 0) SendApplicationPause(pause == 1);

  // The scene already updates under the splash, but the interface gets no events until it is over.
  if (IsSplashFinished()) mEvents.Process(mScene, ScreenSize());
  mScene.UpdateComponents(deltaTime);
  mScene.RunTriggerStep();

  // Read after the updates, so a screenshot requested by a component this frame is taken this
  // frame. It forces a draw list even when the platform wants no frame.
  const bool shot = !mScreenshotFile.empty();
  if (mPlatform.WantsFrame() || shot) {
    BuildDrawList(mScene, ScreenSize(), mDrawList);
    if (!IsSplashFinished()) DrawSplash(mDrawList);
    if (mPlatform.WantsFrame()) mPlatform.Present(mDrawList);
    if (shot) {
      if (!mPlatform.WriteScreenshot(mDrawList, mScreenshotFile)) DebugLog("could not write screenshot " + mScreenshotFile);
      mScreenshotFile.clear();
    }
  }
  // Counted down after drawing: with 1 second left and frames of 0.25, four frames show the splash
  // and the fifth does not.
  if (mSplashLeft > 0) mSplashLeft -= deltaTime;
  mScene.EndFrame();
  if (afterFrame) afterFrame();
  // Catches a signal that arrived during the frame, which would otherwise wait for the next one.
  if (gQuitSignal) mQuit = true;
  if (mQuit) Shutdown();
  return !mQuit;
}

void App::DrawSplash(DrawList& list) const {
  // A dark screen with the studio's name.
  DrawCmd bg;
  bg.kind = DrawCmd::Kind::Fill;
  bg.color = {0.08f, 0.07f, 0.1f, 1};
  bg.w = list.width;
  bg.h = list.height;
  list.cmds.push_back(bg);
  DrawCmd t;
  t.kind = DrawCmd::Kind::Text;
  list.SetText(t, GetEngineConfig().splashText);
  t.color = {0.95f, 0.95f, 0.95f, 1};
  // On a screen 720 pixels high the line is 30 pixels, the box 90, and its top lies at 315.
  t.linePx = list.height / 24.0f;
  t.w = list.width;
  t.h = t.linePx * 3;
  t.y = (list.height - t.h) * 0.5f;
  list.cmds.push_back(t);
}

}  // namespace engine
