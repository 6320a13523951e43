#pragma once
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(Vec3, Vec3) = default;
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(Rect, Rect) = default;
};

// A 2D affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine FromTRS(float x, float y, float degZ, float sx, float sy) {
    // Unturned (most objects): cos 0 and sin 0 are exactly 1 and 0, so this is the general
    // formula's result, bit for bit (signs of zero included), without the trigonometry.
    if (degZ == 0 && !std::signbit(degZ)) return {1.0f * sx, 0.0f * sx, -0.0f * sy, 1.0f * sy, x, y};
    const float r = degZ * 3.14159265358979f / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    // Keep quarter turns exact so that snapped positions stay whole numbers.
    if (std::fabs(cs) < 1e-6f) cs = 0;
    if (std::fabs(sn) < 1e-6f) sn = 0;
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine Inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

}  // namespace engine
