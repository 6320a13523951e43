#pragma once
// Opens the desktop window; nullptr when there is no display.
#include <memory>
#include <string>

#include "engine/platform.h"

namespace engine::sdl {

// What the game tells the window about itself.
struct WindowConfig {
  std::string title;
  std::string iconFile;  // a PNG picture for the window's icon; none when empty or unreadable
};

std::unique_ptr<Platform> CreateWindowPlatform(const WindowConfig& config);

}  // namespace engine::sdl
