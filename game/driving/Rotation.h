#pragma once
#include "platform/engine/Engine.h"

namespace game {

// Turns its object about the vertical axis, by a fixed step per frame.
class Rotation : public engine::Component {
  ENGINE_COMPONENT(Rotation)
 public:
  void Update() override;
};

}  // namespace game
