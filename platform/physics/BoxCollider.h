#pragma once
#include "Collider.h"

namespace physics {

// A box of the given size (in the object's own space) around the centre.
class BoxCollider final : public Collider {
  ENGINE_COMPONENT(BoxCollider)
 public:
  engine::Vec3 size{1.0f};

  std::string Build(const engine::Vec3& scale, BuiltShape& out) const override;
  PHYSICS_COLLIDER_FIELDS()
};

}  // namespace physics
