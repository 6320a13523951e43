#pragma once
// What one frame draws, as a flat list of commands in screen pixels (origin top-left, y
// down). The scene is turned into this list by BuildDrawList; a backend executes it.
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/math.h"

namespace engine {

class Scene;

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
  // horizontal and vertical stretch.
  std::string text;
  float linePx = 0;
  float lineSpacing = 1.25f;
  float scaleX = 1, scaleY = 1;
  int align = 1;  // 0 left, 1 centre, 2 right
};

struct DrawList {
  float width = 0, height = 0;
  std::vector<DrawCmd> cmds;
};

void BuildDrawList(const Scene& scene, Vec2 screenSize, DrawList& out);

}  // namespace engine
