#pragma once
// A route's road as one line to measure along: the centre line sampled every couple of metres,
// the arc length at each sample, and the foot of any point on it. Guidance, the route map, the
// fuel bays and the off-road distance all measure the same line.
#include <cstddef>
#include <vector>

#include "content/RouteData.h"
#include "platform/engine/Math.h"

namespace content {

class RouteLine {
 public:
  static constexpr float kSpacing = 2.0f;  // metres between samples

  // The foot of a point on the line.
  struct Foot {
    float along = 0;     // arc length from the start, metres
    float offset = 0;    // in the ground plane; positive on the driver's right
    float distance = 0;  // |offset|, and beyond the ends the distance to the end
    engine::Vec3 point{0.0f};
    engine::Vec3 tangent{0.0f, 0.0f, 1.0f};  // the driving direction there, level
  };

  explicit RouteLine(std::vector<engine::Vec3> points);
  static RouteLine Of(const Route& route);

  const std::vector<engine::Vec3>& points() const { return points_; }
  float length() const { return along_.empty() ? 0.0f : along_.back(); }
  // The nearest point of the line to p, in the ground plane.
  Foot Nearest(const engine::Vec3& p) const;
  // The nearest point whose arc length lies within window of around: a truck's foot, kept
  // from jumping to another stretch of a road that bends back near itself.
  Foot NearestAround(const engine::Vec3& p, float around, float window) const;
  // The point and level driving direction at an arc length (clamped to the line).
  Foot At(float along) const;
  // The yaw, in degrees about the vertical, of a level direction (0 along +Z, 90 along +X).
  static float YawOf(const engine::Vec3& direction);

 private:
  Foot Search(const engine::Vec3& p, std::size_t from, std::size_t to) const;
  std::vector<engine::Vec3> points_;
  std::vector<float> along_;
};

}  // namespace content
