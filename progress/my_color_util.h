#pragma once
// Colour values: one integer 1RRRGGGBBB per colour (channels 0-255 as three digits each).
#include "engine/color.h"

namespace gw {

struct MyColorUtil {
  static engine::Color CreateColor(int myFormat);
  static engine::Color CreateColor(int r255, int g255, int b255);
  static int CreateColorValue(const engine::Color& col);
  // Dark colours have channels 0-125, light ones 125-255, in steps of 5.
  static int CreateRandomColorValue(bool dark);
};

}  // namespace gw
