/*
 * Measures positions along a polyline by ground-plane arc length, ignoring height. The constructor
 * builds along_ parallel to points_; Nearest and At each choose a segment and a fraction of it,
 * and OnSegment turns those into a Foot.
 */
#include "game/driving/CentreLine.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

engine::Vec2 Flat(const engine::Vec3& v) {
  return {v.x, v.z};
}

}  // namespace

CentreLine::CentreLine(std::vector<engine::Vec3> points) : points_(std::move(points)) {
  along_.reserve(points_.size());
  float total = 0;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    // The first point gets 0, and repeated points add 0, so along_ never decreases.
    if (i > 0) total += glm::distance(Flat(points_[i - 1]), Flat(points_[i]));
    along_.push_back(total);
  }
}

CentreLine::Foot CentreLine::OnSegment(std::size_t i, float t) const {
  const engine::Vec3 a = points_[i], b = points_[i + 1];
  Foot f;
  f.point = a + (b - a) * t;
  f.along = along_[i] + (along_[i + 1] - along_[i]) * t;
  const engine::Vec3 d(b.x - a.x, 0.0f, b.z - a.z);
  // A segment with no ground length has no direction to normalise, so the default tangent stays.
  if (glm::length(d) > 1e-6f) f.tangent = glm::normalize(d);
  return f;
}

CentreLine::Foot CentreLine::Nearest(const engine::Vec3& p) const {
  Foot best;
  best.distance = 1e30f;
  if (empty()) return best;
  const engine::Vec2 q = Flat(p);
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    const engine::Vec2 a = Flat(points_[i]), ab = Flat(points_[i + 1]) - a;
    const float len2 = glm::dot(ab, ab);
    // Projects q onto the segment and clamps to its ends; a zero-length segment uses its start,
    // avoiding a division by zero.
    const float t = len2 > 0 ? std::clamp(glm::dot(q - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    const float d = glm::distance(q, a + ab * t);
    // On a tie the earlier segment wins.
    if (d < best.distance) {
      best = OnSegment(i, t);
      best.distance = d;
    }
  }
  return best;
}

CentreLine::Foot CentreLine::At(float along) const {
  if (empty()) return {};
  const float s = std::clamp(along, 0.0f, length());
  const auto it = std::upper_bound(along_.begin(), along_.end(), s);
  std::size_t i = it == along_.begin() ? 0 : static_cast<std::size_t>(it - along_.begin()) - 1;
  // With along_ {0, 10, 30}, s = 10 gives segment 1 at fraction 0. s = 30 gives index 2, which is
  // lowered to 1 so that i + 1 exists, at fraction 1.
  i = std::min(i, points_.size() - 2);
  const float span = along_[i + 1] - along_[i];
  return OnSegment(i, span > 0 ? (s - along_[i]) / span : 0.0f);
}

}  // namespace game
