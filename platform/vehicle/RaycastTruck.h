#pragma once
#include <btBulletDynamicsCommon.h>

#include "TruckTuning.h"
#include "WheelRaycaster.h"

namespace vehicle {

// A Bullet raycast vehicle with its wheel raycaster, as one action of the
// physics world. The wheels come in axle order, left wheel first.
class RaycastTruck final : public btActionInterface {
 public:
  // centerOfMass: where the chassis body's frame sits in the truck's own space.
  RaycastTruck(btCollisionWorld& world, btRigidBody& chassis, const TruckTuning& tuning,
               const engine::Vec3& centerOfMass);

  void updateAction(btCollisionWorld* world, btScalar dt) override {
    vehicle_.updateAction(world, dt);
  }
  void debugDraw(btIDebugDraw*) override {}

  btRaycastVehicle& vehicle() { return vehicle_; }
  const btRigidBody& chassis() const { return chassis_; }

 private:
  const btRigidBody& chassis_;
  WheelRaycaster caster_;
  btRaycastVehicle vehicle_;
};

}  // namespace vehicle
