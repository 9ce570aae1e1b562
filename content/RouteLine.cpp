/*
 * Turns a sampled road into a line measured by arc length and projects points onto it. The
 * constructor keeps the samples and builds a parallel table of running distances, which the
 * lookups read and leave unchanged. Nearest and NearestAround differ only in the range of segments
 * they hand to Search, while At goes the other way, from an arc length to a point. Lengths are
 * taken in the x-z plane, so a climb adds nothing to them.
 */
#include "content/RouteLine.h"

#include <algorithm>
#include <cmath>

#include "content/RoadPath.h"

namespace content {
namespace {

engine::Vec2 Flat(const engine::Vec3& v) {
  return {v.x, v.z};
}

engine::Vec3 Level(const engine::Vec3& a, const engine::Vec3& b) {
  engine::Vec3 d = b - a;
  d.y = 0;
  const float len = glm::length(d);
  return len > 1e-6f ? d / len : engine::Vec3(0, 0, 1);
}

}  // namespace

RouteLine::RouteLine(std::vector<engine::Vec3> points) : points_(std::move(points)) {
  along_.reserve(points_.size());
  float s = 0;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    // Gives one entry per point that never decreases, which the binary searches below rely on; a
    // repeated point repeats its value.
    if (i > 0) s += glm::distance(Flat(points_[i - 1]), Flat(points_[i]));
    along_.push_back(s);
  }
}

RouteLine RouteLine::Of(const Route& route) {
  return RouteLine(RoadPath::Sample(route.road, kSpacing));
}

RouteLine::Foot RouteLine::Search(const engine::Vec3& p, std::size_t from, std::size_t to) const {
  Foot best;
  if (points_.empty()) return best;
  if (points_.size() == 1) {
    best.point = points_[0];
    best.distance = glm::distance(Flat(p), Flat(points_[0]));
    return best;
  }
  float bestDistance = 1e30f;
  const engine::Vec2 q = Flat(p);
  // Segment i also reads point i + 1, so the loop must stop before the last point.
  to = std::min(to, points_.size() - 1);
  for (std::size_t i = from; i < to; ++i) {
    const engine::Vec2 a = Flat(points_[i]), b = Flat(points_[i + 1]);
    const engine::Vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // For a = (0, 0), b = (0, 2) and q = (1, 1.5), t is 3 / 4 = 0.75. The clamp keeps the foot on
    // the segment, and a zero-length segment takes t = 0 instead of dividing by zero.
    const float t = len2 > 0 ? std::clamp(glm::dot(q - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    const float d = glm::distance(q, a + t * ab);
    // On a tie the earlier segment wins.
    if (d >= bestDistance) continue;
    bestDistance = d;
    best.along = along_[i] + t * (along_[i + 1] - along_[i]);
    best.point = points_[i] + t * (points_[i + 1] - points_[i]);
    best.tangent = Level(points_[i], points_[i + 1]);
    best.distance = d;
    const engine::Vec3 right(best.tangent.z, 0, -best.tangent.x);
    best.offset = glm::dot(p - best.point, right);
    // Rounding could push the sideways part past the full distance, so it is capped with its sign
    // kept.
    best.offset = std::abs(best.offset) > d ? std::copysign(d, best.offset) : best.offset;
  }
  return best;
}

RouteLine::Foot RouteLine::Nearest(const engine::Vec3& p) const {
  return Search(p, 0, points_.size());
}

RouteLine::Foot RouteLine::NearestAround(const engine::Vec3& p, float around,
                                         float window) const {
  const auto lo = std::lower_bound(along_.begin(), along_.end(), around - window);
  const auto hi = std::upper_bound(along_.begin(), along_.end(), around + window);
  // One step back takes in the segment that runs into the window. With samples every 2 from 0 to
  // 10, around 5 and window 1, from is 1 and to is 5, so whole segments from 2 to 10 are searched.
  const std::size_t from = lo == along_.begin() ? 0 : static_cast<std::size_t>(lo - along_.begin()) - 1;
  const std::size_t to = static_cast<std::size_t>(hi - along_.begin()) + 1;
  return Search(p, from, to);
}

RouteLine::Foot RouteLine::At(float along) const {
  Foot f;
  if (points_.empty()) return f;
  if (points_.size() == 1) {
    f.point = points_[0];
    return f;
  }
  along = std::clamp(along, 0.0f, length());
  const auto it = std::upper_bound(along_.begin(), along_.end(), along);
  std::size_t i = it == along_.begin() ? 0 : static_cast<std::size_t>(it - along_.begin()) - 1;
  // At the full length the search lands on the last sample, which starts no segment; the one
  // before it is used, with t = 1.
  i = std::min(i, points_.size() - 2);
  const float span = along_[i + 1] - along_[i];
  const float t = span > 0 ? (along - along_[i]) / span : 0.0f;
  f.along = along;
  f.point = points_[i] + t * (points_[i + 1] - points_[i]);
  f.tangent = Level(points_[i], points_[i + 1]);
  return f;
}

float RouteLine::YawOf(const engine::Vec3& d) {
  return glm::degrees(std::atan2(d.x, d.z));
}

}  // namespace content
