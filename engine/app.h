#pragma once
// The frame driver: one call advances the whole game by one frame. A platform's loop (or the
// browser's animation callback) calls AdvanceFrame; nothing here blocks.
#include <functional>
#include <string>

#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui_events.h"

namespace engine {

class Platform;
enum class ShareResult;

class App {
 public:
  explicit App(Platform& platform);
  ~App();

  // Loads the first scene.
  void Start(const std::string& firstScene);
  // One frame with the given frame time. Returns false once the game wants to stop; by then
  // every component has had OnApplicationQuit (see Shutdown).
  bool AdvanceFrame(float deltaTime);
  // Tells every component that the application ends (OnApplicationQuit), once: on the game's
  // own quit, a closed window, a termination signal, or when the caller stops the frames.
  void Shutdown();

  static App& Current();
  static bool HasCurrent();
  Scene& GetScene() { return mScene; }
  Platform& GetPlatform() { return mPlatform; }
  UiEventSystem& GetEvents() { return mEvents; }

  // --- services the game asks for ---
  void Quit() { mQuit = true; }
  bool IsQuitting() const { return mQuit; }
  // Safe to call from a signal handler: the running app quits at its next frame.
  static void RequestQuitFromSignal();
  void SetTargetFrameRate(int fps) { mTargetFps = fps; }
  int GetTargetFrameRate() const { return mTargetFps; }
  void SetMultiTouchEnabled(bool on) { mMultiTouch = on; }
  bool IsMultiTouchEnabled() const { return mMultiTouch; }
  // Writes a picture of the screen some time after the request (at the end of this frame).
  void RequestScreenshot(std::string file) { mScreenshotFile = std::move(file); }
  void OpenUrl(const std::string& url);
  void SetClipboardText(const std::string& text);
  std::string GetClipboardText() const;
  ShareResult Share(const std::string& text, const std::string& link, const std::string& imageFile);
  Vec2 ScreenSize() const;
  // A key's name as the platform shows it to the player.
  std::string KeyName(Key k) const;
  // Our splash: a short logo screen over the first scene.
  bool IsSplashFinished() const { return mSplashLeft <= 0; }
  void SetSplashTime(float seconds) { mSplashLeft = seconds; }
  static void SendPause(Component* c, bool paused);
  // Tells every active component that the application went to the background (true) or came
  // back, at once. Platforms whose pause must not wait for the next frame call it (a browser
  // shows no more frames once its tab is hidden); the others report it in TakePauseChange.
  void SendApplicationPause(bool paused);
  // Called once at the end of every frame (tools hook their checks here).
  std::function<void()> afterFrame;

 private:
  void DrawSplash(DrawList& list) const;

  Platform& mPlatform;
  Scene mScene;
  UiEventSystem mEvents;
  DrawList mDrawList;
  std::string mScreenshotFile;
  float mSplashLeft = 1.0f;
  int mTargetFps = 60;
  bool mMultiTouch = true;
  bool mQuit = false;
  bool mShutDown = false;
};

}  // namespace engine
