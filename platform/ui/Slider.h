#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/Rect.h"

namespace ui {

// A horizontal slider from minValue (left) to maxValue (right). The game reads
// `value`; SetValue and the pointer keep it within the range.
class Slider : public engine::Component {
  ENGINE_COMPONENT(Slider)

 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  float value = 0.0f;
  bool wholeNumbers = false;
  bool interactable = true;

  void SetValue(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }
  // The value under a pointer at point on a slider drawn over screenRect.
  void SetFromPointer(const Rect& screenRect, Vec2 point);

  ENGINE_FIELDS(minValue, maxValue, value, wholeNumbers, interactable)
};

}  // namespace ui
