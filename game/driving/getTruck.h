#pragma once
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

namespace game {

// The end of the routes of levels 20 to 24: reaching it advances the saved level by one.
class getTruck : public engine::Component {
  ENGINE_COMPONENT(getTruck)
 public:
  void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace game
