#pragma once
// Relative luminance and contrast ratio of colours as the accessibility guidelines for web
// content define them (sRGB channels, ratios from 1 to 21).
#include "engine/color.h"

namespace gw {

float RelativeLuminance(engine::Color c);
float ContrastRatio(engine::Color a, engine::Color b);
// a mixed with b: t = 0 gives a, t = 1 gives b (alpha from a).
engine::Color MixColor(engine::Color a, engine::Color b, float t);

}  // namespace gw
