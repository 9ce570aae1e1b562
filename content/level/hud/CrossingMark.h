#pragma once
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

namespace content::level::hud {

// Remembers that a truck has driven into its zone (a checkpoint, the delivery zone), for the
// guidance and the route map: a goal once reached is not pointed at again.
class CrossingMark : public engine::Component {
  ENGINE_COMPONENT(CrossingMark)
 public:
  bool crossed = false;
  ENGINE_FIELDS(crossed)

  void OnTriggerEnter(physics::Collider& other) override {
    if (other.gameObject().CompareTag("Player")) crossed = true;
  }
};

}  // namespace content::level::hud
