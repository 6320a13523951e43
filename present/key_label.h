#pragma once
// A key's name for the player: as the running platform names it (the keyboard's layout, the
// controller's own labels), or the engine's plain name without one.
#include <string>

#include "engine/input.h"

namespace gw {

std::string KeyLabel(engine::Key k);

}  // namespace gw
