#pragma once
// The contact page: every sheet scaled up on the back colour of a few colour sets, each
// picture tinted with the material of its role, with cell numbers and composed previews.
#include <string>
#include <vector>

#include "tools/artgen/art.h"

namespace artgen {

struct ContactOptions {
  std::string only;  // when set, only sheets whose path starts with this
  int scale = 0;     // 0 picks a scale per sheet
  int width = 760;   // width of one palette panel in pixels
};

Image RenderContact(const std::vector<Sheet>& sheets, const ContactOptions& opt);

}  // namespace artgen
