#pragma once
// The interface's three colours for a colour set. Texts are drawn in the front or the accent
// colour on the back colour, or in the back colour on front and accent faces, so each of the
// two pairs must read at 4.5 : 1 or better. The set's own colours are kept where they reach
// that; otherwise the front and accent colours move towards white or black, and when that is
// not enough the back colour moves the other way, by as little as it takes. The stage objects
// keep the set's colours unchanged.
#include "engine/color.h"

namespace gw {

struct UiPalette {
  engine::Color back, front, accent;
};

// The least contrast the palette gives front and accent against back.
inline constexpr float UI_PALETTE_CONTRAST = 4.52f;  // 4.5 and a little for 8-bit rounding

UiPalette MakeUiPalette(engine::Color back, engine::Color front, engine::Color accent);

}  // namespace gw
