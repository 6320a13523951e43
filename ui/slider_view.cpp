/*
 * Redraws a slider each frame from its normalized value, sizing the fill and moving the knob along
 * the same track.
 */
#include "ui/slider_view.h"

#include "engine/object.h"
#include "engine/ui_image.h"
#include "engine/ui_slider.h"

namespace gw {

void SliderView::Refresh() {
  if (!SLIDER) return;
  const float f = SLIDER->NormalizedValue();
  if (IMG_FILL) IMG_FILL->size.x = TRACK_WIDTH * f;
  if (KNOB) {
    engine::Vec3 p = KNOB->GetLocalPosition();
    // The track is centred on zero: width 100 and f = 0.25 put the knob at -25.
    p.x = -TRACK_WIDTH * 0.5f + TRACK_WIDTH * f;
    KNOB->SetLocalPosition(p);
  }
}

void SliderView::RemapReferences(const engine::CloneMap& map) {
  map.Fix(SLIDER);
  map.Fix(IMG_FILL);
  map.Fix(KNOB);
}

}  // namespace gw
