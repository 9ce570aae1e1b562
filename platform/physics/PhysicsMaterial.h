#pragma once
#include <memory>
#include <string>

namespace physics {

// Surface settings shared by colliders. Two touching surfaces use the average
// of their frictions and the larger bounciness. The name is what zones test
// ("Player" marks the trucks' bodies).
struct PhysicsMaterial {
  std::string name;
  float friction = 0.6f;
  float bounciness = 0.0f;

  static std::shared_ptr<PhysicsMaterial> Make(std::string name, float friction,
                                               float bounciness = 0.0f) {
    return std::make_shared<PhysicsMaterial>(
        PhysicsMaterial{std::move(name), friction, bounciness});
  }
};

// Used by colliders that have no material of their own.
constexpr float kDefaultFriction = 0.6f;

}  // namespace physics
