#pragma once
// The game's icon, drawn from its own art: the standard slime, tinted with a colour set of
// the game, on a rounded square. Desktops ask for it in several sizes (kIconSizes).
#include <string>
#include <vector>

#include "tools/artgen/art.h"

namespace artgen {

// The sizes of the hicolor icon theme that desktops and software centres ask for.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// The icon at size x size pixels; an empty image when the art has no standard slime.
Image RenderIcon(const std::vector<Sheet>& sheets, int size);

}  // namespace artgen
