#pragma once
// Opens the desktop window; nullptr when there is no display.
#include <memory>

#include "engine/platform.h"

namespace engine::sdl {

std::unique_ptr<Platform> CreateWindowPlatform();

}  // namespace engine::sdl
