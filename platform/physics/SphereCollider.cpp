/*
 * Makes a Bullet sphere for the collider, or returns a message and leaves `out` untouched.
 */
#include "SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "ShapeChecks.h"

namespace physics {

std::string SphereCollider::Build(const engine::Vec3& scale, BuiltShape& out) const {
  // Radius 0.5 at scale (1, 3, 2) gives 1.5. The comparison is signed, so an all-negative scale is
  // refused below.
  const float r = radius * std::max({scale.x, scale.y, scale.z});
  if (!std::isfinite(r) || r <= 0) {
    return "has a bad radius " + engine::names::PrintFloat(radius) + AtScale(scale) +
           ": it must be a positive number";
  }
  out.shape = std::make_unique<btSphereShape>(r);
  return {};
}

}  // namespace physics
