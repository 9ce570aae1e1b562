#pragma once
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

namespace game {

// A checkpoint zone on the route: every pass of a truck counts one more checkpoint, which
// chooses where a revive puts the truck back.
class CheckPointScript : public engine::Component {
  ENGINE_COMPONENT(CheckPointScript)
 public:
  void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace game
