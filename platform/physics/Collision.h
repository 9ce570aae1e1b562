#pragma once
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace physics {

class Collider;
class Rigidbody;

struct ContactPoint {
  engine::Vec3 point{0.0f};
  // Points from the other side towards the side that receives the callback.
  engine::Vec3 normal{0.0f};
  float separation = 0.0f;  // negative while the shapes overlap
};

// What a contact callback learns about the other side of a touching pair.
struct Collision {
  engine::Ref<Collider> collider;    // the other collider
  engine::Ref<Rigidbody> rigidbody;  // the rigid body it is part of; empty when static
  // The other side's object: its rigid body's object when it has one, else the
  // collider's own object.
  engine::Ref<engine::GameObject> gameObject;
  engine::Ref<engine::Transform> transform;
  std::vector<ContactPoint> contacts;
  // The other side's velocity relative to this side, at the first contact point.
  engine::Vec3 relativeVelocity{0.0f};
};

}  // namespace physics
