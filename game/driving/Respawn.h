#pragma once
#include "platform/engine/Engine.h"
#include "platform/physics/Collision.h"

namespace game {

// Moves its own object to a point behind a cargo object that hit it, two seconds after the hit.
class Respawn : public engine::Component {
  ENGINE_COMPONENT(Respawn)
 public:
  static constexpr float kDelay = 2.0f;  // seconds of game time from the hit to the move

  engine::Vec3 respawn_Point{0.0f};  // where the object goes (world units)
  bool respawn = false;              // a move is pending
  float respawn_time = kDelay;       // time left until the pending move
  ENGINE_FIELDS(respawn, respawn_time)

  void Start() override;
  void OnCollisionEnter(physics::Collision& contact) override;
  void Update() override;
};

}  // namespace game
