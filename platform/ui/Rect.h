#pragma once
#include <ostream>

#include "platform/engine/Math.h"

namespace ui {

using engine::Vec2;

// An axis-aligned rectangle, min at the bottom left (screen pixels run up from
// the bottom of the screen, as touches do).
struct Rect {
  Vec2 min{0.0f};
  Vec2 max{0.0f};

  static Rect FromPositionSize(Vec2 position, Vec2 size) { return {position, position + size}; }
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  // Min edges inside, max edges outside, so neighbours never both claim a point.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
  Rect Scaled(float k) const { return {min * k, max * k}; }
  friend bool operator==(const Rect& a, const Rect& b) { return a.min == b.min && a.max == b.max; }
};

inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "[(" << r.min.x << ", " << r.min.y << ") - (" << r.max.x << ", " << r.max.y << ")]";
}

}  // namespace ui
