#include "content/RoadPath.h"

#include <algorithm>
#include <cmath>

namespace content {

std::vector<engine::Vec3> RoadPath::Sample(const std::vector<engine::Vec3>& c, float spacing) {
  std::vector<engine::Vec3> out;
  if (c.empty()) return out;
  out.push_back(c.front());
  for (std::size_t i = 0; i + 1 < c.size(); ++i) {
    // The end points are mirrored so that the curve starts and ends along its first and last leg.
    const engine::Vec3 p1 = c[i], p2 = c[i + 1];
    const engine::Vec3 p0 = i > 0 ? c[i - 1] : 2.0f * p1 - p2;
    const engine::Vec3 p3 = i + 2 < c.size() ? c[i + 2] : 2.0f * p2 - p1;
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(p2 - p1) / spacing)));
    for (int s = 1; s <= steps; ++s) {
      const float t = static_cast<float>(s) / steps, t2 = t * t, t3 = t2 * t;
      out.push_back(0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                            (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3));
    }
  }
  return out;
}

}  // namespace content
