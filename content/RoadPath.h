#pragma once
// The road's centre line: a Catmull-Rom curve through the route's control points.
#include <vector>

#include "platform/engine/Math.h"

namespace content {

class RoadPath {
 public:
  // Points along the curve at most spacing metres apart, from the first control point to the
  // last, both included.
  static std::vector<engine::Vec3> Sample(const std::vector<engine::Vec3>& control, float spacing);
};

}  // namespace content
