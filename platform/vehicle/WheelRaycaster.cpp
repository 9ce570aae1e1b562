/*
 * Casts a wheel's ray through the Bullet world and hands back the nearest accepted hit, with the
 * chassis and objects without contact response filtered out.
 */
#include "WheelRaycaster.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace vehicle {
namespace {

struct SolidRay : btCollisionWorld::ClosestRayResultCallback {
  SolidRay(const btVector3& from, const btVector3& to, const btCollisionObject& self)
      : ClosestRayResultCallback(from, to), chassis(self) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // The ray may start inside the truck's own shape, so the chassis must be skipped before the
    // base class applies its group and mask filter.
    if (o == &chassis || !o->hasContactResponse()) return false;
    return ClosestRayResultCallback::needsCollision(proxy);
  }
  const btCollisionObject& chassis;
};

}  // namespace

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to,
                              btVehicleRaycasterResult& result) {
  SolidRay ray(from, to, chassis_);
  ray.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  world_.rayTest(from, to, ray);
  if (!ray.hasHit()) return nullptr;
  result.m_hitPointInWorld = ray.m_hitPointWorld;
  // Fraction 0 is the ray's start and 1 its end; nothing is written to the result on a miss.
  result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
  result.m_distFraction = ray.m_closestHitFraction;
  return const_cast<btCollisionObject*>(ray.m_collisionObject);
}

}  // namespace vehicle
