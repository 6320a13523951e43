#pragma once
// What one frame draws, as a flat list of commands in screen pixels (origin top-left, y
// down). The scene is turned into this list by BuildDrawList; a backend executes it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.h"
#include "engine/math.h"

namespace engine {

class Scene;
class Canvas;
class SpriteRenderer;

struct DrawCmd {
  enum class Kind { Fill, Image, Text, ClipPush, ClipPop };
  Kind kind = Kind::Fill;
  Color color;
  // Fill and clip: the rectangle. Image: the destination centre and size, rotated by angle
  // (degrees, clockwise on screen) and mirrored vertically when flipV.
  float x = 0, y = 0, w = 0, h = 0;
  float angle = 0;
  bool flipV = false;
  // Image: the picture and its cell.
  int image = -1;
  int sx = 0, sy = 0, sw = 0, sh = 0;
  // Text: the box (x, y, w, h as a top-left rectangle), the line height in pixels and the
  // horizontal and vertical stretch. The characters are kept in the list (DrawList::TextOf).
  uint32_t textAt = 0, textLength = 0;
  float linePx = 0;
  float lineSpacing = 1.25f;
  float scaleX = 1, scaleY = 1;
  int align = 1;  // 0 left, 1 centre, 2 right
  friend bool operator==(const DrawCmd&, const DrawCmd&) = default;
};

struct DrawList {
  float width = 0, height = 0;
  std::vector<DrawCmd> cmds;
  // The characters of every text command, one after another. Kept with the list, like the
  // scratch lists below, so that a frame's list reuses the room of the last one.
  std::string texts;
  std::string_view TextOf(const DrawCmd& c) const { return std::string_view(texts).substr(c.textAt, c.textLength); }
  void SetText(DrawCmd& c, std::string_view text) {
    c.textAt = static_cast<uint32_t>(texts.size());
    c.textLength = static_cast<uint32_t>(text.size());
    texts.append(text);
  }
  // The same picture: the same commands with the same characters.
  bool SameAs(const DrawList& o) const {
    return width == o.width && height == o.height && cmds == o.cmds && texts == o.texts;
  }
  // Becomes a copy of `o`'s commands, reusing its own room.
  void CopyFrom(const DrawList& o) {
    width = o.width;
    height = o.height;
    cmds = o.cmds;
    texts = o.texts;
  }
  // Starts an empty list, keeping its room.
  void Clear() {
    cmds.clear();
    texts.clear();
  }

  // Scratch room for BuildDrawList.
  struct SortedSprite {
    int order, seq;
    const SpriteRenderer* renderer;
  };
  struct SortedCanvas {
    int order, seq;
    const Canvas* canvas;
  };
  std::vector<SortedSprite> sprites;
  std::vector<SortedCanvas> canvases;
};

void BuildDrawList(const Scene& scene, Vec2 screenSize, DrawList& out);

}  // namespace engine
