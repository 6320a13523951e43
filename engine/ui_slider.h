#pragma once
// A horizontal slider over the UiImage of its object (the track). Dragging along the track,
// or the arrow keys while it has the focus, sets the value.
#include "engine/callback.h"
#include "engine/component.h"

namespace engine {

class UiSlider : public ComponentOf<UiSlider> {
 public:
  float minValue = 0;
  float maxValue = 10;
  bool wholeNumbers = true;
  Callback onValueChanged;

  float GetValue() const { return mValue; }
  // Sets the value (clamped, rounded for whole numbers) and reports a change.
  void SetValue(float v);
  // Sets it without calling the action (used when a board is built).
  void SetValueWithoutNotify(float v);
  // 0..1 along the track.
  float NormalizedValue() const { return maxValue > minValue ? (mValue - minValue) / (maxValue - minValue) : 0; }

  void RemapReferences(const CloneMap& map) override { onValueChanged.Remap(map); }

 private:
  float Clean(float v) const;
  float mValue = 0;
};

}  // namespace engine
