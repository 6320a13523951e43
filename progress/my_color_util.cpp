/*
 * Packs colours into decimal integers and unpacks them, three digits a channel; the leading 1
 * falls away in the remainder by 1000.
 */
#include "progress/my_color_util.h"

#include "progress/random_manager.h"

namespace gw {

engine::Color MyColorUtil::CreateColor(int v) {
  return CreateColor((v / 1000000) % 1000, (v / 1000) % 1000, v % 1000);
}

engine::Color MyColorUtil::CreateColor(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

int MyColorUtil::CreateColorValue(const engine::Color& c) {
  // Adding a half rounds to the nearest step instead of cutting off.
  auto ch = [](float x) { return static_cast<int>(x * 255.0f + 0.5f); };
  return 1000000000 + ch(c.r) * 1000000 + ch(c.g) * 1000 + ch(c.b);
}

int MyColorUtil::CreateRandomColorValue(bool dark) {
  // Bounds in steps of 5, upper one excluded: 25 * 5 = 125 and 51 * 5 = 255.
  const int lo = dark ? 0 : 25, hi = dark ? 26 : 52;
  RandomManager& rnd = RandomManager::Instance();
  const int r = rnd.GetIntRand(lo, hi) * 5;
  const int g = rnd.GetIntRand(lo, hi) * 5;
  const int b = rnd.GetIntRand(lo, hi) * 5;
  return 1000000000 + r * 1000000 + g * 1000 + b;
}

}  // namespace gw
