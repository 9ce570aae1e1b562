/*
 * Connects a component to the physics world, which keeps the Bullet body in a slot. Enabling adds
 * the component to its engine's world and disabling removes it. Forces only queue here, in call
 * order, while the sleep calls go straight to the body and do nothing outside the world.
 */
#include "Rigidbody.h"

#include "PhysicsWorld.h"
#include "Slots.h"
#include "platform/engine/GameObject.h"

namespace physics {

// pendingForces_ and slot_ keep their defaults: a copied slot_ would have two components steering
// one body.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      mass(o.mass),
      isKinematic(o.isKinematic),
      useGravity(o.useGravity),
      drag(o.drag),
      angularDrag(o.angularDrag),
      neverSleep(o.neverSleep),
      velocity(o.velocity),
      angularVelocity(o.angularVelocity),
      centerOfMass(o.centerOfMass) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::AddForce(const engine::Vec3& force, ForceMode mode) {
  pendingForces_.push_back({force, engine::Vec3(0.0f), false, mode});
}

void Rigidbody::AddForceAtPosition(const engine::Vec3& force, const engine::Vec3& worldPoint,
                                   ForceMode mode) {
  pendingForces_.push_back({force, worldPoint, true, mode});
}

bool Rigidbody::inWorld() const {
  return slot_ && slot_->inWorld;
}

bool Rigidbody::IsSleeping() const {
  return inWorld() && slot_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
  if (inWorld()) slot_->body->activate(true);
}

void Rigidbody::OnEnable() {
  PhysicsWorld::Of(gameObject().engine()).Add(*this);
}

void Rigidbody::OnDisable() {
  // Find may return null, and then there is nothing to leave.
  if (PhysicsWorld* w = PhysicsWorld::Find(gameObject().engine())) w->Remove(*this);
}

}  // namespace physics
