/*
 * Forces each new value into range before comparing it, so a request that ends up at the current
 * value notifies nobody.
 */
#include "engine/ui_slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float UiSlider::Clean(float v) const {
  v = std::clamp(v, minValue, maxValue);
  return wholeNumbers ? std::round(v) : v;
}

void UiSlider::SetValue(float v) {
  v = Clean(v);
  if (v == mValue) return;
  mValue = v;
  if (onValueChanged) onValueChanged();
}

void UiSlider::SetValueWithoutNotify(float v) { mValue = Clean(v); }

}  // namespace engine
