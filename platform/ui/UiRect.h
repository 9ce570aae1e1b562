#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/Rect.h"

namespace ui {

// Where a widget sits inside its parent's rectangle, beside the object's
// Transform. Anchors are fractions of the parent; the pivot is a fraction of the
// widget itself; anchoredPosition moves the pivot away from the anchors' point;
// sizeDelta is the size beyond the anchors' span. Units are the canvas's
// reference pixels (1280 x 720 unless the canvas says otherwise).
class UiRect : public engine::Component {
  ENGINE_COMPONENT(UiRect)

 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0.0f, 0.0f};
  Vec2 sizeDelta{100.0f, 100.0f};
  // Above 0, the width follows the height at this ratio instead: a picture that must never
  // stretch, whatever the shape of the screen.
  float widthPerHeight = 0.0f;

  // This widget's rectangle within parent, in the parent's units.
  Rect Resolve(const Rect& parent) const;

  // A fixed-size widget pinned to one point of its parent, with its pivot on
  // that point: Pin({1, 0}, {-20, 20}, {200, 80}) sits 20 units in from the
  // bottom right corner.
  void Pin(Vec2 anchor, Vec2 position, Vec2 size);
  // Covers the parent, less inset on every side.
  void Fill(float inset = 0.0f);
};

}  // namespace ui
