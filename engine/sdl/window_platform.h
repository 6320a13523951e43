#pragma once
// The desktop window: a resizable window that shows the game screen (EngineConfig's shape) with bars beside
// it, sound through SDL_mixer, keyboard, mouse (as one finger), touch and game controllers.
#include <SDL.h>

#include <memory>

#include "engine/platform.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_draw.h"
#include "engine/sdl/window.h"

namespace engine::sdl {

class WindowPlatform : public Platform {
 public:
  explicit WindowPlatform(const WindowConfig& config = {});
  ~WindowPlatform() override;
  bool Ok() const { return mWindow && mRenderer; }

  void PollInput(InputState& state, bool& quit) override;
  Vec2 ScreenSize() const override;
  bool WantsFrame() const override { return true; }
  void Present(const DrawList& list) override;
  bool WriteScreenshot(const DrawList& list, const std::string& file) override;
  AudioBackend& Audio() override;
  void OpenUrl(const std::string& url) override;
  void SetClipboardText(const std::string& text) override;
  std::string GetClipboardText() const override;
  bool IsHeadless() const override { return false; }
  double Now() const override;
  float WaitForNextFrame(int targetFps) override;
  std::string KeyName(Key k) const override;
  WindowMode GetWindowMode() const override;
  void SetWindowMode(const WindowMode& mode) override;
  int TakePauseChange() override {
    const int p = mPauseChange;
    mPauseChange = -1;
    return p;
  }

 protected:
  // The game screen inside the window, in output pixels.
  SDL_Rect ScreenRect() const;
  SDL_Window* Window() const { return mWindow; }
  SDL_Renderer* Renderer() const { return mRenderer; }

 private:
  Vec2 ToScreen(int wx, int wy) const;
  void SetKey(SDL_Keycode key, bool down);
  void ToggleFullscreen();
  // Remembers the size of the window while it is not full screen.
  void NoteWindowedSize();

  SDL_Window* mWindow = nullptr;
  SDL_Renderer* mRenderer = nullptr;
  std::unique_ptr<Drawer> mDrawer;
  DrawList mShown;  // what the window shows now
  SDL_Rect mShownTarget{0, 0, 0, 0};
  bool mMustRedraw = true;
  std::unique_ptr<MixerAudio> mAudio;
  FingerTracker mFingers;
  InputState* mState = nullptr;
  std::array<bool, static_cast<int>(Key::Count)> mKeys{};
  std::array<bool, static_cast<int>(Key::Count)> mPad{};
  // Keys that went down since the last frame, and those released before it saw them.
  std::array<bool, static_cast<int>(Key::Count)> mDownThisFrame{};
  std::array<bool, static_cast<int>(Key::Count)> mReleaseLater{};
  SDL_GameController* mController = nullptr;
  Uint64 mStart = 0;
  Uint64 mLastFrame = 0;
  double mDue = 0;  // when the next frame is due, seconds since the window opened
  int mPauseChange = -1;
  bool mFullscreen = false;
  int mWindowedW = 0, mWindowedH = 0;
};

}  // namespace engine::sdl
