#pragma once
// Conversions between the engine's glm types and Bullet's (inside physics only).
#include <btBulletDynamicsCommon.h>

#include "platform/engine/Math.h"

namespace physics {

inline btVector3 ToBt(const engine::Vec3& v) {
  return btVector3(v.x, v.y, v.z);
}
inline btQuaternion ToBt(const engine::Quat& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
inline btTransform ToBt(const engine::Vec3& p, const engine::Quat& q) {
  return btTransform(ToBt(q), ToBt(p));
}
inline engine::Vec3 ToVec(const btVector3& v) {
  return engine::Vec3(v.x(), v.y(), v.z());
}
inline engine::Quat ToQuat(const btQuaternion& q) {
  return engine::Quat(q.w(), q.x(), q.y(), q.z());
}

}  // namespace physics
