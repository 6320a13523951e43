#pragma once
// The look of a slider: a filled bar up to the value and a knob at it, following the
// slider's value every frame (the engine's slider only holds the value and the track).
#include "engine/component.h"

namespace engine {
class Object;
class UiImage;
class UiSlider;
}  // namespace engine

namespace gw {

class SliderView : public engine::ComponentOf<SliderView> {
 public:
  SliderView() { SetWantsUpdate(true); }

  engine::UiSlider* SLIDER = nullptr;
  engine::UiImage* IMG_FILL = nullptr;  // left-pivoted bar
  engine::Object* KNOB = nullptr;
  float TRACK_WIDTH = 100.0f;

  void Refresh();

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Update(float) override { Refresh(); }
};

}  // namespace gw
