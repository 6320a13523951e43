#pragma once
// A run code the player hands to the game (the clipboard, the page address): read, and taken
// only when it names a stage that is shipped and whose course the player has unlocked.
#include <optional>
#include <string_view>

#include "progress/run_code.h"

namespace gw {

class Global;

std::optional<RunRecord> ReadPastedRun(std::string_view text, Global& global);

}  // namespace gw
