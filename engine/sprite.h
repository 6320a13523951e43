#pragma once
// Pictures: a sprite is one cell of a sprite sheet. Sheets are loaded by path on first use
// and kept for the run ("Sprites/block_chip_22x22" -> assets/Sprites/block_chip_22x22.png
// with its .sheet description: "cell W H" and "count N").
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

struct Sprite {
  int image = -1;        // index into the image table (see ImagePath)
  int x = 0, y = 0;      // cell origin in the image, pixels from the top-left
  int w = 0, h = 0;      // cell size in pixels
  int indexInSheet = 0;
};

// One world unit is this many pixels of a picture.
constexpr float kPixelsPerUnit = 22.0f;

// All sprites of a sheet, in sheet order; empty when the sheet is missing or malformed.
const std::vector<const Sprite*>& LoadSprites(std::string_view path);
// The first sprite of a sheet (single pictures), or nullptr.
const Sprite* LoadSprite(std::string_view path);

// The file behind an image index (for the drawing backend).
const std::string& ImagePath(int image);
int ImageCount();

}  // namespace engine
