#pragma once
// Reading the text art sources (art/*.art) into sheets. The format is described in
// docs/sprites.md; in short: `sheet`, `cell`, `columns`, `count`, `accent`, `ink`,
// `preview`, `pattern`, `frame` and `strip` lines, with pictures written as rows of
// characters, one character per pixel.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/artgen/image.h"

namespace artgen {

struct Sheet {
  std::string path;          // below assets/Sprites, no extension: "Slime/Standard"
  std::string sourceFile;    // the art file it came from
  int cellW = 0, cellH = 0;
  int columns = 0;           // cells per row in the written picture
  std::vector<Image> frames; // every cell in order, blank ones included
  std::vector<bool> accent;  // per frame: drawn with the accent material (preview only)
  std::vector<std::pair<int, int>> previews;  // (under, over) pairs shown composed on the contact page

  int Count() const { return static_cast<int>(frames.size()); }
  int Rows() const { return columns > 0 ? (Count() + columns - 1) / columns : 0; }
  Image Compose() const;          // the whole sheet picture, cells row-major from the top-left
  std::string SidecarText() const;  // the .sheet file: "cell W H" and "count N"
};

// Parses one art file. On failure returns false and sets `error` to "file:line: message".
bool ParseArt(std::string_view text, const std::string& fileName, std::vector<Sheet>& out,
              std::string& error);

// Reads every *.art file below `dir` (sorted by path) and checks that no sheet path repeats.
bool LoadArtDir(const std::string& dir, std::vector<Sheet>& out, std::string& error);

}  // namespace artgen
