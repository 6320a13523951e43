#pragma once
// How much room an interface text takes, without drawing it: the pixel font sets half-width
// characters (ASCII, Latin letters, half-width kana) half a line high in width and every other
// character a full line high. Layouts place labels by these widths, and tests check that
// texts stay apart with them.
#include <string_view>

#include "engine/math.h"

namespace engine {

class UiText;

// The width of one line of text at a line height of `fontSize` units.
float TextLineWidth(std::string_view line, float fontSize);
// The widest line and the height of all lines ("\r\n" or "\n" between lines).
Vec2 TextSize(std::string_view text, float fontSize, float lineSpacing);
// Where a text's characters lie in its object's frame: its box, narrowed to the lines'
// width by its alignment and to the height of the characters about the box's middle. Empty text: zero size.
Rect TextInkRect(const UiText& text);

}  // namespace engine
