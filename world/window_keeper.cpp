/*
 * Converts between the platform's window mode and the integer fields of the settings, where any
 * nonzero fullscreen value means on.
 */
#include "world/window_keeper.h"

#include "engine/platform.h"
#include "progress/game_settings.h"

namespace gw {

void ApplySavedWindowMode(engine::Platform& platform) {
  const SettingsData& s = GameSettings::Instance().Get();
  platform.SetWindowMode({s.mFullscreen != 0, s.mWindowWidth, s.mWindowHeight});
}

void RememberWindowMode(const engine::Platform& platform) {
  GameSettings& settings = GameSettings::Instance();
  SettingsData& s = settings.Get();
  const engine::WindowMode mode = platform.GetWindowMode();
  const int32_t fullscreen = mode.fullscreen ? 1 : 0;
  // A size of zero or less keeps the saved one: 0 x 720 over a saved 1280 x 600 gives 1280 x 720.
  const int32_t w = mode.width > 0 ? mode.width : s.mWindowWidth;
  const int32_t h = mode.height > 0 ? mode.height : s.mWindowHeight;
  if (fullscreen == s.mFullscreen && w == s.mWindowWidth && h == s.mWindowHeight) return;
  s.mFullscreen = fullscreen;
  s.mWindowWidth = w;
  s.mWindowHeight = h;
  settings.Save();
}

}  // namespace gw
