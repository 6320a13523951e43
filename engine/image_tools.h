#pragma once
// Small picture tools for documentation commands (contact sheets).
#include <string>
#include <vector>

namespace engine {

// Lays the pictures out in a grid of `columns`, each scaled to `cellWidth` pixels wide (keeping
// its aspect), on a dark background with `gap` pixels between them, and writes a PNG.
bool ComposeGrid(const std::vector<std::string>& files, int columns, int cellWidth, int gap, const std::string& out);

// A rectangle cut from a picture file (pixels from its top-left).
struct PicturePiece {
  std::string file;
  int x = 0, y = 0, w = 0, h = 0;
};
// Lays the pieces out row by row, `columns` to a row, each enlarged `scale` times (whole
// pixels, no smoothing) in cells as large as the largest piece, `gap` pixels apart on a dark
// background, and writes a PNG. Parts of a piece outside its picture stay dark.
bool ComposePieces(const std::vector<PicturePiece>& pieces, int columns, int scale, int gap, const std::string& out);

}  // namespace engine
