#pragma once
// The browser: the desktop window's SDL backend (SDL's browser backends draw on a WebGL canvas,
// play through Web Audio and read touches, mouse and keys), plus what a web page adds. The
// page's script (web/goopwell_web.js) keeps the canvas fitted, unlocks sound at the first
// touch, keeps the save folder in IndexedDB and offers the browser's share sheet; this class
// reaches it through Module.gwWeb.
//
// - Frames come from the browser's animation callback (FrameClock), never from a loop.
// - Hiding the tab is the background event, delivered at once (no frames run while hidden).
// - The browser's back button and the phone's back gesture are the back key.
#include <functional>
#include <memory>
#include <string>

#include "engine/frame_clock.h"
#include "engine/sdl/window_platform.h"

namespace engine::web {

// Where the page mounts its IndexedDB folder: the per-user data directory of the web build.
inline constexpr const char* kSaveDir = "/save";

class WebPlatform : public sdl::WindowPlatform {
 public:
  explicit WebPlatform(FrameClock::Mode mode);
  ~WebPlatform() override;
  static WebPlatform* Current();

  // The frame time for this animation frame, or a negative value when it advances nothing.
  float FrameTime(int targetFps);
  FrameClock& Clock() { return mClock; }

  // Called at once when the tab is hidden (true) or shown again (false).
  void SetPauseHandler(std::function<void(bool)> handler) { mPauseHandler = std::move(handler); }
  // The page saw the back button or gesture: the next frame sees the back key pressed.
  void RequestBack() { mBackPending = true; }
  // After each frame: the page writes the save folder through to IndexedDB if it changed.
  void AfterFrame();
  // A point of the game screen (pixels, origin lower-left) in the page's CSS pixels.
  Vec2 ScreenToPage(Vec2 screen) const;

  void PollInput(InputState& state, bool& quit) override;
  // The browser's pause comes through the pause handler, not at the next frame.
  int TakePauseChange() override;
  void OpenUrl(const std::string& url) override;
  void SetClipboardText(const std::string& text) override;
  ShareResult Share(const std::string& text, const std::string& link, const std::string& imageFile) override;
  // Never waits: the browser's animation callback paces the frames (FrameTime).
  float WaitForNextFrame(int targetFps) override { return 1.0f / static_cast<float>(targetFps > 0 ? targetFps : 60); }

  void OnVisibility(bool hidden);

 private:
  FrameClock mClock;
  std::function<void(bool)> mPauseHandler;
  bool mBackPending = false;
  bool mHidden = false;
  bool mFrameShown = false;
};

}  // namespace engine::web
