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
  Image o(h_, w_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) o.Set(h_ - 1 - y, x, At(x, y));
  return o;
}

Image Image::Shifted(int dx, int dy) const {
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
      bool hit = false;
      for (int dy = -r; dy <= r && !hit; ++dy)
        for (int dx = -r; dx <= r && !hit; ++dx)
          hit = dx * dx + dy * dy <= r * r && At(x + dx, y + dy).a != 0;
      if (hit) o.Set(x, y, white);
    }
  return o;
}

Image Image::Holes(int maxSize) const {
  Image o(w_, h_);
  std::vector<int> group(px_.size(), -1);
  std::vector<int> stack, members;
  for (int start = 0; start < w_ * h_; ++start) {
    if (px_[start].a != 0 || group[start] >= 0) continue;
    // One group of transparent pixels, four-way connected.
    members.clear();
    stack.assign(1, start);
    group[start] = start;
    bool edge = false;
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      members.push_back(i);
      const int x = i % w_, y = i / w_;
      edge |= x == 0 || y == 0 || x == w_ - 1 || y == h_ - 1;
      const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& n : next) {
        if (!Inside(n[0], n[1])) continue;
        const int j = n[1] * w_ + n[0];
        if (px_[j].a == 0 && group[j] < 0) {
          group[j] = start;
          stack.push_back(j);
        }
      }
    }
    if (edge || static_cast<int>(members.size()) > maxSize) continue;
    for (int i : members) o.px_[static_cast<size_t>(i)] = Rgba{255, 255, 255, 255};
  }
  return o;
}

}  // namespace artgen
