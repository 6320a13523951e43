#include "ui/button_content_slider.h"

#include "engine/object.h"

namespace gw {

// The resting height is taken when the slider is made; a layout that adds the slider first
// and names the content afterwards gets it before the first frame, or at the first press.
void ButtonContentSlider::Awake() {
  mBaseTaken = false;
  CaptureBase();
}

void ButtonContentSlider::Start() { CaptureBase(); }

void ButtonContentSlider::CaptureBase() {
  if (mBaseTaken || !CONTENT) return;
  mBasePosY = CONTENT->GetLocalPosition().y;
  mBaseTaken = true;
}

void ButtonContentSlider::ButtonDown() {
  CaptureBase();
  if (!CONTENT) return;
  engine::Vec3 p = CONTENT->GetLocalPosition();
  p.y = mBasePosY + SLIDE_VALUE;
  CONTENT->SetLocalPosition(p);
}

void ButtonContentSlider::ButtonUp() {
  CaptureBase();
  if (!CONTENT) return;
  engine::Vec3 p = CONTENT->GetLocalPosition();
  p.y = mBasePosY;
  CONTENT->SetLocalPosition(p);
}

}  // namespace gw
