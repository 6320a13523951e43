/*
 * Weighs linearised channels into a luminance and compares two of them, and mixes colours channel
 * by channel.
 */
#include "progress/contrast.h"

#include <algorithm>
#include <cmath>

namespace gw {
namespace {
float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
}  // namespace

float RelativeLuminance(engine::Color c) {
  return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float ContrastRatio(engine::Color a, engine::Color b) {
  const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
  // The lighter one goes on top, so argument order does not matter. White on black gives 1.05 /
  // 0.05 = 21.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

engine::Color MixColor(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

}  // namespace gw
