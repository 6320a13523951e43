#pragma once
// The narrow boundary between the engine and the machine: input, drawing, sound, the
// window and the few system services. Two implementations: a window (SDL) and headless.
#include <string>

#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/key_names.h"
#include "engine/math.h"

namespace engine {

class AudioBackend;

// What a platform's share facility did with a text, a link and a picture.
enum class ShareResult {
  NotAvailable,        // the platform has none: the caller shares its own way
  ShareSheet,          // the system's share sheet took them
  CopiedAndDownloaded  // the text and link went to the clipboard, the picture to a download
};

// The game window: full screen or not, and its size when it is not (0: the platform's own
// choice).
struct WindowMode {
  bool fullscreen = false;
  int width = 0;
  int height = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Fills this frame's input. Sets quit when the user closes the window.
  virtual void PollInput(InputState& state, bool& quit) = 0;
  // The game screen in pixels (always the rectangle of the game's shape that it draws into).
  virtual Vec2 ScreenSize() const = 0;
  // Whether this frame will be shown (headless frames are not drawn unless a picture is taken).
  virtual bool WantsFrame() const = 0;
  virtual void Present(const DrawList& list) = 0;
  virtual bool WriteScreenshot(const DrawList& list, const std::string& file) = 0;
  virtual AudioBackend& Audio() = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  // Puts a text on the system clipboard (for the player to paste elsewhere).
  // A platform without one ignores it.
  virtual void SetClipboardText(const std::string& /*text*/) {}
  // The text on the system clipboard (for the game to paste); empty without one.
  virtual std::string GetClipboardText() const { return {}; }
  // Hands a text, a link and a picture file to the system's share facility.
  virtual ShareResult Share(const std::string& /*text*/, const std::string& /*link*/, const std::string& /*imageFile*/) {
    return ShareResult::NotAvailable;
  }
  virtual bool IsHeadless() const = 0;
  // Real seconds since start.
  virtual double Now() const = 0;
  // Sleeps until the next frame is due at the target rate and returns the frame time.
  virtual float WaitForNextFrame(int targetFps) = 0;
  // The application lost (true) or regained (false) the user's attention since the last poll;
  // -1 when nothing changed.
  virtual int TakePauseChange() { return -1; }
  // A key's name as the player sees it: the keyboard's own layout, the controller's labels.
  virtual std::string KeyName(Key k) const { return DefaultKeyName(k); }
  // The window's mode now, and a request to change it (a platform without a window keeps
  // what it is given, so that the game reads back what it asked for).
  virtual WindowMode GetWindowMode() const { return mWindowMode; }
  virtual void SetWindowMode(const WindowMode& mode) { mWindowMode = mode; }
  // A picture file asked for by an input script in this frame, or empty.
  virtual std::string TakeScreenshotRequest() { return {}; }

 protected:
  WindowMode mWindowMode;
};

}  // namespace engine
