#include "BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "BulletMath.h"
#include "ShapeChecks.h"

namespace physics {

std::string BoxCollider::Build(const engine::Vec3& scale, BuiltShape& out) const {
  const engine::Vec3 half = size * scale * 0.5f;
  if (!IsFinite(half) || half.x <= 0 || half.y <= 0 || half.z <= 0) {
    return "has a bad size " + Print(size) + AtScale(scale) +
           ": every side must be a positive number";
  }
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // Bullet rounds a box's edges by its margin: keep that small on small boxes.
  box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
  out.shape = std::move(box);
  return {};
}

}  // namespace physics
