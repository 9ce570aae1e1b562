/*
 * Keeps a slider's value tied to its range, with pointer positions passing through SetValue too.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace ui {

void Slider::SetValue(float v) {
  // std::clamp needs its bounds in order, and minValue may be the larger.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  value = wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  return maxValue == minValue ? 0.0f : (value - minValue) / (maxValue - minValue);
}

void Slider::SetFromPointer(const Rect& screenRect, Vec2 point) {
  // Written as a negation so that a NaN width is turned away along with zero.
  if (!(screenRect.width() > 0)) return;
  SetNormalizedValue(std::clamp((point.x - screenRect.min.x) / screenRect.width(), 0.0f, 1.0f));
}

}  // namespace ui
