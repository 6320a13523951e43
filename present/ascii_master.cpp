#include "present/ascii_master.h"

namespace gw {
namespace {

std::string Utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

std::map<std::string, int, std::less<>> BuildCharMap() {
  std::map<std::string, int, std::less<>> map;
  // The lower-case letters the sheets draw; the others fall back to the question mark.
  const std::string_view lower = "adhkmnoprstvy";
  for (char32_t c = 0x20; c <= 0x7E; ++c) {
    if (c == '\\' || c == '`') continue;
    if (c >= 'a' && c <= 'z' && lower.find(static_cast<char>(c)) == std::string_view::npos) continue;
    map.emplace(Utf8(c), static_cast<int>(c - 0x20));
  }
  // Half-width corner brackets, middle dot, katakana and sound marks; no half-width comma.
  for (char32_t c = 0xFF62; c <= 0xFF9F; ++c) {
    if (c == 0xFF64) continue;
    map.emplace(Utf8(c), static_cast<int>(c - 0xFF00));
  }
  return map;
}

}  // namespace

const std::map<std::string, int, std::less<>> AsciiMaster::CHAR_MAP = BuildCharMap();

int AsciiMaster::GetCodeIndex(std::string_view ch) {
  auto it = CHAR_MAP.find(ch);
  return it == CHAR_MAP.end() ? -1 : it->second;
}

}  // namespace gw
