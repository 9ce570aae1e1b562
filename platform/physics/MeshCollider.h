#pragma once
#include <vector>

#include "Collider.h"

namespace physics {

// A triangle mesh in the object's own space: roads and other static geometry.
// `triangles` holds three vertex indices per triangle. A convex mesh uses the
// hull of its vertices and may be part of a moving body; a concave one is
// static only.
class MeshCollider final : public Collider {
  ENGINE_COMPONENT(MeshCollider)
 public:
  std::vector<engine::Vec3> vertices;
  std::vector<int> triangles;
  bool convex = false;

  std::string Build(const engine::Vec3& scale, BuiltShape& out) const override;
  PHYSICS_COLLIDER_FIELDS(convex)
};

}  // namespace physics
