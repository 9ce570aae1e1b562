#pragma once
#include <cmath>

#include "platform/engine/Math.h"

namespace window {

// The six planes of a view-projection (normal and distance, inside >= 0), for
// skipping what the camera cannot see.
struct Frustum {
  engine::Vec4 planes[6];

  explicit Frustum(const engine::Mat4& viewProj) {
    const engine::Mat4 t = glm::transpose(viewProj);
    planes[0] = t[3] + t[0];
    planes[1] = t[3] - t[0];
    planes[2] = t[3] + t[1];
    planes[3] = t[3] - t[1];
    planes[4] = t[3] + t[2];
    planes[5] = t[3] - t[2];
  }
  // A box by its centre and half extents, in world space.
  bool Sees(const engine::Vec3& centre, const engine::Vec3& half) const {
    for (const engine::Vec4& p : planes) {
      const float r = half.x * std::abs(p.x) + half.y * std::abs(p.y) + half.z * std::abs(p.z);
      if (glm::dot(engine::Vec3(p), centre) + p.w < -r) return false;
    }
    return true;
  }
};

}  // namespace window
