/*
 * Connects a collider to the physics world of its engine: enabling adds it, disabling removes it
 * and Refresh rebuilds it, while slot_ tells the getters about its body and placement.
 */
#include "Collider.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletCollisionCommon.h>

#include "PhysicsWorld.h"
#include "Rigidbody.h"
#include "Slots.h"
#include "platform/engine/GameObject.h"

namespace physics {

// Defaulted here, where the Bullet types are complete: the unique_ptr members could not delete the
// types the header only declares.
BuiltShape::BuiltShape() = default;
BuiltShape::BuiltShape(BuiltShape&&) noexcept = default;
BuiltShape& BuiltShape::operator=(BuiltShape&&) noexcept = default;
BuiltShape::~BuiltShape() = default;

// slot_ stays null, so the copy does not share the original's entry in the world.
Collider::Collider(const Collider& other)
    : Component(other),
      isTrigger(other.isTrigger),
      material(other.material),
      center(other.center) {}

Collider::~Collider() = default;

const std::string& Collider::tag() const {
  return gameObject().tag;
}

Rigidbody* Collider::attachedRigidbody() const {
  // A live body recorded in the slot wins; without one the object's hierarchy is searched.
  if (slot_ && slot_->body && slot_->body->ref) return slot_->body->rb;
  return gameObject().GetComponentInParent<Rigidbody>();
}

bool Collider::inWorld() const {
  return slot_ && slot_->placed;
}

void Collider::Refresh() {
  if (PhysicsWorld* w = PhysicsWorld::Find(gameObject().engine())) w->Rebuild(*this);
}

void Collider::OnEnable() {
  PhysicsWorld::Of(gameObject().engine()).Add(*this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Find(gameObject().engine())) w->Remove(*this);
}

}  // namespace physics
