#pragma once
// Every key the engine knows, with a number that stays the same from version to version
// (for files that remember bindings), the word an input script presses it by, and a plain
// name for players. A platform may name keys better (the keyboard's layout, the controller's
// own labels); Platform::KeyName falls back to these.
#include <string>
#include <string_view>

#include "engine/input.h"

namespace engine {

// The stable number of a key; Key::Count gives -1.
int KeyCode(Key k);
// The key of a stable number, or Key::Count when no key has it.
Key KeyFromCode(int code);
// The word of input scripts ("left", "z", "pad-a"), or empty.
std::string_view KeyScriptName(Key k);
// The key of a script word, or Key::Count.
Key KeyFromScriptName(std::string_view name);
// A plain name in capitals ("LEFT", "Z", "D-PAD LEFT", "A"), or "?".
std::string DefaultKeyName(Key k);

}  // namespace engine
