/*
 * Measures text by counting characters as half or full cells, with no font loaded. TextLineWidth
 * decodes one line and adds up its cells, TextSize splits text into lines and takes the widest,
 * and TextInkRect places that size inside a label's box.
 */
#include "engine/text_metrics.h"

#include <algorithm>
#include <cstdint>

#include "engine/ui_text.h"

namespace engine {
namespace {

// The next code point of UTF-8 text (a stray byte counts as one character).
uint32_t Next(std::string_view s, size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  uint32_t cp = extra == 3 ? b & 0x07u : extra == 2 ? b & 0x0Fu : extra == 1 ? b & 0x1Fu : b;
  ++i;
  // Stops at the first byte that doesn't continue the sequence and leaves it for the next call. E3
  // 81 82 gives 3, then 0xC1, then 0x3042.
  while (extra-- > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3Fu);
  return cp;
}

bool HalfWidth(uint32_t cp) {
  if (cp < 0x80) return true;
  if (cp >= 0xFF61 && cp <= 0xFF9F) return true;  // half-width kana and their marks
  return cp >= 0xA0 && cp < 0x250 && cp != 0xD7 && cp != 0xF7;  // Latin letters, not × and ÷
}

}  // namespace

float TextLineWidth(std::string_view line, float fontSize) {
  float w = 0;
  for (size_t i = 0; i < line.size();) {
    const uint32_t cp = Next(line, i);
    // Line ends take no room, so the '\r' that TextSize leaves on a line adds nothing.
    if (cp == '\r' || cp == '\n') continue;
    w += HalfWidth(cp) ? 0.5f : 1.0f;
  }
  return w * fontSize;
}

Vec2 TextSize(std::string_view text, float fontSize, float lineSpacing) {
  float widest = 0;
  int lines = 0;
  size_t start = 0;
  while (true) {
    const size_t nl = text.find('\n', start);
    const std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    widest = std::max(widest, TextLineWidth(line, fontSize));
    // Empty text counts as one line, and a final newline adds another.
    ++lines;
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return {widest, static_cast<float>(lines) * fontSize * lineSpacing};
}

Rect TextInkRect(const UiText& t) {
  const Rect box = t.LocalRect();
  if (t.text.empty()) return {box.x + box.w * 0.5f, box.y + box.h * 0.5f, 0, 0};
  // Each line is drawn a font size high in the middle of its line's room.
  const Vec2 size = TextSize(t.text, t.fontSize, t.lineSpacing);
  const float lines = size.y / (t.fontSize * t.lineSpacing);
  // The last line adds only its characters' height: 2 lines at size 10 and spacing 1.5 take 30
  // units of room, but 15 + 10 = 25 of ink.
  const Vec2 ink{size.x, (lines - 1) * t.fontSize * t.lineSpacing + t.fontSize};
  const float x = t.align == UiText::Align::Left    ? box.x
                  : t.align == UiText::Align::Right ? box.x + box.w - ink.x
                                                    : box.x + (box.w - ink.x) * 0.5f;
  return {x, box.y + (box.h - ink.y) * 0.5f, ink.x, ink.y};
}

}  // namespace engine
