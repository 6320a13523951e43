/*
 * Pixel operations on an RGBA picture. The transforms build a new image through At and Set, while
 * Blend, Draw and Erase change this one in place. At reads as transparent outside the picture and
 * Set ignores points there, so the loops need no edge checks of their own.
 */
#include "tools/artgen/image.h"

#include <algorithm>

namespace artgen {

void Image::Blend(int x, int y, Rgba c) {
  if (!Inside(x, y) || c.a == 0) return;
  Rgba& d = px_[Index(x, y)];
  if (c.a == 255 || d.a == 0) {
    d = c;
    return;
  }
  // Integer source-over in straight alpha; rounding fixed so output is reproducible.
  const int sa = c.a, da = d.a * (255 - sa) / 255, oa = sa + da;
  // Weights both colours by their share of oa; adding oa / 2 rounds to nearest. With s 200 at sa
  // 128 over dd 100 at alpha 255, da is 127 and oa 255, giving 150. oa is at least sa, so it is
  // never zero here.
  auto mix = [&](int s, int dd) { return static_cast<uint8_t>((s * sa + dd * da + oa / 2) / oa); };
  d = Rgba{mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<uint8_t>(oa)};
}

bool Image::Empty() const {
  return std::all_of(px_.begin(), px_.end(), [](const Rgba& p) { return p.a == 0; });
}

Image Image::Mirrored() const {
  Image o(w_, h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) o.Set(w_ - 1 - x, y, At(x, y));
  return o;
}

Image Image::Flipped() const {
  Image o(w_, h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) o.Set(x, h_ - 1 - y, At(x, y));
  return o;
}

Image Image::Rotated90() const {
  // The sides swap: the top-left pixel of a 3 x 2 picture lands at (1, 0), the new top right.
  Image o(h_, w_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) o.Set(h_ - 1 - y, x, At(x, y));
  return o;
}

Image Image::Shifted(int dx, int dy) const {
  // The size stays, so content moved past an edge is lost.
  Image o(w_, h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) o.Set(x + dx, y + dy, At(x, y));
  return o;
}

void Image::Draw(const Image& src, int x, int y) {
  for (int sy = 0; sy < src.h_; ++sy)
    for (int sx = 0; sx < src.w_; ++sx) Blend(x + sx, y + sy, src.At(sx, sy));
}

void Image::Erase(const Image& mask) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      if (mask.At(x, y).a != 0) Set(x, y, Rgba{});
}

Image Image::Padded(int n) const {
  Image o(w_ + 2 * n, h_ + 2 * n);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) o.Set(x + n, y + n, At(x, y));
  return o;
}

Image Image::Grown(int r) const {
  Image o(w_, h_);
  const Rgba white{255, 255, 255, 255};
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      // Both loops stop at the first hit. For r = 2 the offset (1, 1) counts, as 2 <= 4, but (2,
      // 1) does not, as 5 > 4.
      bool hit = false;
      for (int dy = -r; dy <= r && !hit; ++dy)
        for (int dx = -r; dx <= r && !hit; ++dx)
          hit = dx * dx + dy * dy <= r * r && At(x + dx, y + dy).a != 0;
      if (hit) o.Set(x, y, white);
    }
  return o;
}

}  // namespace artgen
