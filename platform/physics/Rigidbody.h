#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace physics {

struct BodySlot;

enum class ForceMode { Force, Impulse };

// A moving body made of the colliders on its object and its children (down to
// any child with a Rigidbody of its own). The fields are read by the physics
// world before every step, so they can be changed at any time: a kinematic body
// keeps still under gravity and impacts and moves only when code moves its
// transform; making it dynamic again lets it fall and be pushed. `velocity` and
// `angularVelocity` (radians per second) are written back after every step.
class Rigidbody final : public engine::Component {
  ENGINE_COMPONENT(Rigidbody)
 public:
  Rigidbody() = default;
  // Copies the settings only: a copy gets a Bullet body of its own.
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  float mass = 1.0f;
  bool isKinematic = false;
  bool useGravity = true;
  float drag = 0.0f;          // share of the velocity lost per second
  float angularDrag = 0.05f;  // share of the spin lost per second
  bool neverSleep = false;    // vehicles: never put to rest by the solver
  engine::Vec3 velocity{0.0f};
  engine::Vec3 angularVelocity{0.0f};
  // The centre of mass in the object's own space (unscaled).
  engine::Vec3 centerOfMass{0.0f};

  // Applied at the next physics step (a force lasts for that one step).
  void AddForce(const engine::Vec3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const engine::Vec3& force, const engine::Vec3& worldPoint,
                          ForceMode mode = ForceMode::Force);
  // True while the body is in the physics world.
  bool inWorld() const;
  // True while the solver has put the body to rest.
  bool IsSleeping() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

  ENGINE_FIELDS(mass, isKinematic, useGravity, drag, angularDrag, neverSleep)

 private:
  friend class PhysicsWorld;
  struct PendingForce {
    engine::Vec3 force;
    engine::Vec3 worldPoint;
    bool atPoint;
    ForceMode mode;
  };
  std::vector<PendingForce> pendingForces_;
  BodySlot* slot_ = nullptr;
};

}  // namespace physics
