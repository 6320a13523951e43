#include "tools/artgen/icon.h"

#include <algorithm>

namespace artgen {
namespace {

// A colour set of the game: dark slime on yellow.
constexpr Rgba kBack{255, 201, 14, 255};
constexpr Rgba kFront{0, 0, 0, 255};
// The slime sheet and its neutral frame.
constexpr const char* kSlimeSheet = "Slime/Standard";
constexpr int kSlimeFrame = 1;

Rgba Tint(Rgba px, Rgba tint) {
  auto m = [](int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); };
  return Rgba{m(px.r, tint.r), m(px.g, tint.g), m(px.b, tint.b), px.a};
}

// How much of the pixel (x, y) a rounded square of the whole picture with corner radius r
// covers, sampled 4 x 4 times; 0..16.
int Coverage(int x, int y, int size, int r) {
  int inside = 0;
  for (int sy = 0; sy < 4; ++sy)
    for (int sx = 0; sx < 4; ++sx) {
      const float px = x + (sx + 0.5f) / 4, py = y + (sy + 0.5f) / 4;
      const float cx = std::clamp(px, static_cast<float>(r), static_cast<float>(size - r));
      const float cy = std::clamp(py, static_cast<float>(r), static_cast<float>(size - r));
      const float dx = px - cx, dy = py - cy;
      if (dx * dx + dy * dy <= static_cast<float>(r) * r) ++inside;
    }
  return inside;
}

}  // namespace

Image RenderIcon(const std::vector<Sheet>& sheets, int size) {
  const Sheet* slime = nullptr;
  for (const auto& s : sheets)
    if (s.path == kSlimeSheet && s.Count() > kSlimeFrame) slime = &s;
  if (!slime || size <= 0) return {};
  const Image& frame = slime->frames[kSlimeFrame];
  int x0 = frame.Width(), y0 = frame.Height(), x1 = -1, y1 = -1;
  for (int y = 0; y < frame.Height(); ++y)
    for (int x = 0; x < frame.Width(); ++x)
      if (frame.At(x, y).a != 0) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  if (x1 < 0) return {};
  const int bw = x1 - x0 + 1, bh = y1 - y0 + 1;

  Image icon(size, size);
  // The background: a rounded square (a plain one at the smallest sizes, where corners cost
  // the picture too much).
  const int radius = size >= 32 ? size / 6 : 0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int c = radius ? Coverage(x, y, size, radius) : 16;
      if (c) icon.Set(x, y, Rgba{kBack.r, kBack.g, kBack.b, static_cast<uint8_t>((255 * c + 8) / 16)});
    }
  // The slime, scaled by whole pixels so that it stays pixel art, in the middle.
  const int scale = std::max(1, size * 3 / 4 / std::max(bw, bh));
  const int ox = (size - bw * scale) / 2, oy = (size - bh * scale) / 2;
  for (int y = 0; y < bh; ++y)
    for (int x = 0; x < bw; ++x) {
      const Rgba px = frame.At(x0 + x, y0 + y);
      if (px.a == 0) continue;
      for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx) icon.Blend(ox + x * scale + dx, oy + y * scale + dy, Tint(px, kFront));
    }
  return icon;
}

}  // namespace artgen
