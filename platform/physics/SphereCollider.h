#pragma once
#include "Collider.h"

namespace physics {

// A ball around the centre; the object's largest scale stretches the radius.
class SphereCollider final : public Collider {
  ENGINE_COMPONENT(SphereCollider)
 public:
  float radius = 0.5f;

  std::string Build(const engine::Vec3& scale, BuiltShape& out) const override;
  PHYSICS_COLLIDER_FIELDS(radius)
};

}  // namespace physics
