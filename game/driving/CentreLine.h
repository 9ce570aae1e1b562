#pragma once
// A road's centre line to measure along: its points in driving order, the arc length at each,
// and the nearest point of the line to anything (in the ground plane).
#include <vector>

#include "platform/engine/Math.h"

namespace game {

class CentreLine {
 public:
  struct Foot {
    float along = 0;     // arc length from the first point, metres
    float distance = 0;  // from the point asked about, in the ground plane
    engine::Vec3 point{0.0f};
    engine::Vec3 tangent{0.0f, 0.0f, 1.0f};  // the driving direction there, level
  };

  CentreLine() = default;
  explicit CentreLine(std::vector<engine::Vec3> points);

  bool empty() const { return points_.size() < 2; }
  float length() const { return along_.empty() ? 0.0f : along_.back(); }
  // The nearest point of the line to p; an empty line answers a huge distance.
  Foot Nearest(const engine::Vec3& p) const;
  // The point at an arc length, clamped to the line.
  Foot At(float along) const;

 private:
  Foot OnSegment(std::size_t i, float t) const;
  std::vector<engine::Vec3> points_;
  std::vector<float> along_;
};

}  // namespace game
