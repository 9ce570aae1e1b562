#pragma once
#include <btBulletDynamicsCommon.h>

namespace vehicle {

// The wheels' suspension rays: they meet anything solid but the truck itself,
// never a trigger zone (Bullet's own raycaster also misses static colliders
// that are not rigid bodies).
class WheelRaycaster final : public btVehicleRaycaster {
 public:
  WheelRaycaster(btCollisionWorld& world, const btCollisionObject& chassis)
      : world_(world), chassis_(chassis) {}
  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override;

 private:
  btCollisionWorld& world_;
  const btCollisionObject& chassis_;
};

}  // namespace vehicle
