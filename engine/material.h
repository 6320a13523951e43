#pragma once
// A material is a tint colour shared by many drawn elements: changing it recolours all of
// them at once.
#include "engine/color.h"

namespace engine {

struct Material {
  Color color;
};

}  // namespace engine
