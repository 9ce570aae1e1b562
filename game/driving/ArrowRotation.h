#pragma once
#include "platform/engine/Engine.h"

namespace game {

// Keeps a route marker spinning about the vertical axis, by a fixed step per frame.
class ArrowRotation : public engine::Component {
  ENGINE_COMPONENT(ArrowRotation)
 public:
  void Update() override;
};

}  // namespace game
