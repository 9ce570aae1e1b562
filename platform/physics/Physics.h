#pragma once
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {
class Transform;
}

namespace physics {

class Collider;
class Rigidbody;

struct RaycastHit {
  engine::Vec3 point{0.0f};
  engine::Vec3 normal{0.0f};
  float distance = 0.0f;
  engine::Ref<Collider> collider;
  engine::Ref<Rigidbody> rigidbody;  // empty for static colliders
};

// Queries and settings of the current run's physics world.
class Physics {
 public:
  // The nearest collider along the ray within maxDistance. Triggers are skipped
  // unless asked for, and so is everything inside `ignore`'s hierarchy.
  static bool Raycast(const engine::Vec3& origin, const engine::Vec3& direction, float maxDistance,
                      RaycastHit* hit = nullptr, bool hitTriggers = false,
                      const engine::Transform* ignore = nullptr);
  static engine::Vec3 gravity();
  static void SetGravity(const engine::Vec3& g);
};

}  // namespace physics
