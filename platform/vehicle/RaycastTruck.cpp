#include "RaycastTruck.h"

namespace vehicle {
namespace {

btRaycastVehicle::btVehicleTuning BulletTuning(const TruckTuning& t, int wheels) {
  btRaycastVehicle::btVehicleTuning b;
  b.m_suspensionStiffness = t.suspensionStiffness;
  b.m_suspensionCompression = t.dampingCompression;
  b.m_suspensionDamping = t.dampingRelaxation;
  b.m_maxSuspensionTravelCm = t.maxTravelCm;
  b.m_frictionSlip = t.frictionSlip;
  // Bullet's default cap (6 kN) cannot hold up a truck.
  b.m_maxSuspensionForce = 4.0f * t.mass * kGravity / static_cast<float>(wheels);
  return b;
}

}  // namespace

RaycastTruck::RaycastTruck(btCollisionWorld& world, btRigidBody& chassis, const TruckTuning& t,
                           const engine::Vec3& com)
    : chassis_(chassis),
      caster_(world, chassis),
      vehicle_(BulletTuning(t, 2 * t.axleCount), &chassis, &caster_) {
  vehicle_.setCoordinateSystem(0, 1, 2);  // x right, y up, z forward
  const int wheels = 2 * t.axleCount;
  const btRaycastVehicle::btVehicleTuning tuning = BulletTuning(t, wheels);
  // Connected so that the truck's origin is on the ground under its static load.
  const float sag = kGravity / (t.suspensionStiffness * static_cast<float>(wheels));
  const float connectionY = t.wheelRadius + t.suspensionRest - sag;
  for (int a = 0; a < t.axleCount; ++a) {
    const AxleTuning& axle = t.axles[a];
    for (float side : {-1.0f, 1.0f}) {
      const btVector3 at(side * t.halfTrack - com.x, connectionY - com.y, axle.z - com.z);
      btWheelInfo& w = vehicle_.addWheel(at, btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                         t.suspensionRest, t.wheelRadius, tuning, axle.steered);
      w.m_rollInfluence = t.rollInfluence;
    }
  }
}

}  // namespace vehicle
