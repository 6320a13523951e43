#pragma once
// A small RGBA picture with straight (not premultiplied) alpha, 8 bits per channel.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace artgen {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

class Image {
 public:
  Image() = default;
  Image(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h) {}

  int Width() const { return w_; }
  int Height() const { return h_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
  Rgba At(int x, int y) const { return Inside(x, y) ? px_[Index(x, y)] : Rgba{}; }
  void Set(int x, int y, Rgba c) {
    if (Inside(x, y)) px_[Index(x, y)] = c;
  }
  // Source-over compositing of one pixel.
  void Blend(int x, int y, Rgba c);
  bool Empty() const;
  bool operator==(const Image&) const = default;

  // Whole-picture operations used by the art sources.
  Image Mirrored() const;         // left-right
  Image Flipped() const;          // top-bottom
  Image Rotated90() const;        // clockwise
  Image Shifted(int dx, int dy) const;  // content moves right by dx, down by dy
  void Draw(const Image& src, int x, int y);  // src over this at (x, y)
  void Erase(const Image& mask);  // clear where mask is not transparent
  Image Padded(int n) const;      // n transparent pixels more on every side
  // The shape (every pixel that is not transparent) grown by r pixels in every direction
  // (within a circle of radius r), all of it in opaque white.
  Image Grown(int r) const;

 private:
  int w_ = 0, h_ = 0;
  std::vector<Rgba> px_;
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * w_ + x; }
};

}  // namespace artgen
