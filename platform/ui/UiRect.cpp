/*
 * Turns anchors, pivot and sizes into a rectangle, and sets them for common layouts.
 */
#include "platform/ui/UiRect.h"

namespace ui {

Rect UiRect::Resolve(const Rect& parent) const {
  const Vec2 span = parent.size();
  const Vec2 lo = parent.min + span * anchorMin;
  const Vec2 hi = parent.min + span * anchorMax;
  Vec2 size = hi - lo + sizeDelta;
  if (widthPerHeight > 0) size.x = size.y * widthPerHeight;
  // Pin({1, 0}, {-20, 20}, {200, 80}) in a 1280 x 720 parent puts the pivot at (1260, 20), giving
  // (1060, 20) to (1260, 100).
  const Vec2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition;
  const Vec2 min = pivotAt - size * pivot;
  return {min, min + size};
}

void UiRect::Pin(Vec2 anchor, Vec2 position, Vec2 size) {
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

void UiRect::Fill(float inset) {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  pivot = {0.5f, 0.5f};
  anchoredPosition = {0.0f, 0.0f};
  // Twice the inset, as it comes off both sides.
  sizeDelta = {-2.0f * inset, -2.0f * inset};
}

}  // namespace ui
