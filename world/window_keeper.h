#pragma once
// The window's mode between launches: the saved one is handed to the platform when the game
// starts, and the platform's is written back to the settings file when the game leaves or
// goes to the background (only when it changed).
namespace engine {
class Platform;
}

namespace gw {

void ApplySavedWindowMode(engine::Platform& platform);
void RememberWindowMode(const engine::Platform& platform);

}  // namespace gw
