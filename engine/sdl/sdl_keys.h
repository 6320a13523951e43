#pragma once
// SDL's key symbols and controller buttons against the engine's keys, and the names SDL
// gives them.
#include <SDL.h>

#include <string>

#include "engine/input.h"

namespace engine::sdl {

// The engine key of a key symbol, or Key::Count.
Key KeyOfSdl(SDL_Keycode code);
// The key symbol of an engine key, or SDLK_UNKNOWN (controller keys).
SDL_Keycode SdlOfKey(Key k);
// A controller key's name as the controller labels it where SDL can tell its kind
// (PlayStation, Xbox, Nintendo), else SDL's own name of the button; in capitals.
std::string ControllerButtonName(SDL_GameController* controller, Key k);

}  // namespace engine::sdl
