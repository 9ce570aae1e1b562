#pragma once
#include "platform/engine/Engine.h"

namespace content {

// Turns its object about the vertical axis at a steady speed of real time, so
// a truck on show keeps turning while a menu stops the game clock.
class Turntable : public engine::Component {
  ENGINE_COMPONENT(Turntable)
 public:
  float degreesPerSecond = 18.0f;
  ENGINE_FIELDS(degreesPerSecond)

  void Update() override {
    transform().RotateAboutWorldUp(degreesPerSecond *
                                   static_cast<float>(engine::Time::unscaledDeltaTime()));
  }
};

}  // namespace content
