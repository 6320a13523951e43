#pragma once
// Headless: no window and no sound device; fixed 1/60 s frames; input comes from a script;
// screenshots are drawn with SDL's software renderer into a picture file.
#include <memory>

#include "engine/headless/null_audio.h"
#include "engine/platform.h"
#include "engine/script.h"

namespace engine::sdl {

class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform(int width, int height);
  ~HeadlessPlatform() override;

  void SetScript(std::unique_ptr<ScriptPlayer> script) { mScript = std::move(script); }
  // Frames left before the run stops by itself (-1: no limit).
  void SetFrameLimit(long frames) { mFramesLeft = frames; }
  bool ScriptFinished() const { return !mScript || mScript->Finished(); }
  FingerTracker& Fingers() { return mFingers; }
  // A screenshot asked for by the script this frame (the frame driver takes it).
  std::string TakeScreenshotRequest() override {
    std::string s;
    s.swap(mScriptShot);
    return s;
  }

  void PollInput(InputState& state, bool& quit) override;
  Vec2 ScreenSize() const override { return {static_cast<float>(mW), static_cast<float>(mH)}; }
  bool WantsFrame() const override { return false; }
  void Present(const DrawList&) override {}
  bool WriteScreenshot(const DrawList& list, const std::string& file) override;
  AudioBackend& Audio() override { return mAudio; }
  void OpenUrl(const std::string& url) override;
  // Headless there is no clipboard: the text is kept for whoever asks.
  void SetClipboardText(const std::string& text) override { mClipboard = text; }
  std::string GetClipboardText() const override { return mClipboard; }
  bool IsHeadless() const override { return true; }
  double Now() const override { return mFrames / 60.0; }
  float WaitForNextFrame(int) override {
    ++mFrames;
    return 1.0f / 60.0f;
  }

 private:
  int mW, mH;
  long mFrames = 0;
  long mFramesLeft = -1;
  NullAudio mAudio;
  FingerTracker mFingers;
  std::unique_ptr<ScriptPlayer> mScript;
  std::string mScriptShot;
  std::string mClipboard;
};

}  // namespace engine::sdl
