#pragma once
// Where a character sits in the font sheets. Both sheets share one glyph order: printable
// ASCII from the space (0) to the tilde (94), then the half-width katakana and punctuation
// at their code minus U+FF00 (98 to 159). Characters the sheets do not draw are not listed.
#include <map>
#include <string>
#include <string_view>

namespace gw {

class AsciiMaster {
 public:
  // One-character strings (UTF-8) to glyph indices; 141 entries.
  static const std::map<std::string, int, std::less<>> CHAR_MAP;

  // The glyph index of `ch`, or -1 when it is not in the map.
  static int GetCodeIndex(std::string_view ch);
};

}  // namespace gw
