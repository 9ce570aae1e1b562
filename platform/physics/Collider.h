#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "PhysicsMaterial.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class btCollisionShape;
class btStridingMeshInterface;
struct btTriangleInfoMap;

namespace physics {

class Rigidbody;
struct ColliderSlot;

// A collider's Bullet shape together with the data the shape points into.
struct BuiltShape {
  BuiltShape();
  BuiltShape(BuiltShape&&) noexcept;
  BuiltShape& operator=(BuiltShape&&) noexcept;
  ~BuiltShape();

  // The data first, so that the shape pointing into it goes first.
  std::vector<float> heights;
  std::unique_ptr<btStridingMeshInterface> mesh;
  std::unique_ptr<btTriangleInfoMap> edges;  // keeps bodies from catching on triangle edges
  std::unique_ptr<btCollisionShape> shape;
  // From the collider's centre to the shape's origin, along the object's axes in
  // world units (a heightfield's origin is the middle of its bounds).
  engine::Vec3 offset{0.0f};
  bool concave = false;  // meshes and terrain: static only
};

// Base of the colliders. A collider with a Rigidbody on its object or above it
// is part of that body; otherwise it is static. The physics world takes the
// collider in when it is enabled on an active object and lets it go when it is
// disabled, deactivated or destroyed. Settings are read when the collider enters
// the world; call Refresh() after changing them later.
class Collider : public engine::Component {
 public:
  Collider() = default;
  // Copies the settings only: a copy gets Bullet objects of its own.
  Collider(const Collider& other);
  ~Collider() override;

  bool isTrigger = false;
  std::shared_ptr<PhysicsMaterial> material;  // none: default friction
  engine::Vec3 center{0.0f};                  // in the object's own space

  // The tag of the collider's object, which trigger handlers test.
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const { return tag() == t; }
  // The rigid body this collider belongs to: the nearest one on its object or up
  // its hierarchy, or none.
  Rigidbody* attachedRigidbody() const;
  // True while the collider's shape is in the physics world.
  bool inWorld() const;
  // Rebuilds the shape from the current settings.
  void Refresh();

  // The shape for the given world scale of the object, or the reason why the
  // settings make no shape (empty when all is well).
  virtual std::string Build(const engine::Vec3& scale, BuiltShape& out) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;
  ColliderSlot* slot_ = nullptr;
};

namespace detail {
// Describes the fields every collider shares, for a collider class's name table.
template <class Self, class B>
void DescribeColliderFields(B& b) {
  b.Field("isTrigger", static_cast<bool Self::*>(&Self::isTrigger));
  b.Field("material", static_cast<std::shared_ptr<PhysicsMaterial> Self::*>(&Self::material));
}
}  // namespace detail

}  // namespace physics

// A collider class's name table: the shared collider fields, then its own.
#define PHYSICS_COLLIDER_FIELDS(...)                    \
  template <class B>                                    \
  static void DescribeFields(B& b) {                    \
    ::physics::detail::DescribeColliderFields<Self>(b); \
    ENGINE_FOR_EACH(ENGINE_NAME_FIELD_, __VA_ARGS__)    \
  }
