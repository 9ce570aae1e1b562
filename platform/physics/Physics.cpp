/*
 * Forwards static physics calls to the world of the current engine. Without a world, Raycast
 * reports no hit and gravity the default.
 */
#include "Physics.h"

#include "PhysicsWorld.h"

namespace physics {
namespace {
PhysicsWorld* CurrentWorld() {
  return engine::Engine::HasCurrent() ? PhysicsWorld::Find(engine::Engine::Current()) : nullptr;
}
}  // namespace

bool Physics::Raycast(const engine::Vec3& origin, const engine::Vec3& direction, float maxDistance,
                      RaycastHit* hit, bool hitTriggers, const engine::Transform* ignore) {
  PhysicsWorld* w = CurrentWorld();
  // With no world, hit is left untouched.
  return w && w->Raycast(origin, direction, maxDistance, hit, {hitTriggers, ignore});
}

engine::Vec3 Physics::gravity() {
  PhysicsWorld* w = CurrentWorld();
  return w ? w->gravity() : engine::Vec3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const engine::Vec3& g) {
  // Needs a current engine: unlike the calls above, this does not check for one first.
  PhysicsWorld::Of(engine::Engine::Current()).SetGravity(g);
}

}  // namespace physics
