#pragma once
// The outdoor yard the menus show their trucks in: sky, sun, a camera, the
// ground, low-poly hills and trees, the yard with its bay lines, bollards,
// crates and barrels, and a round platform that turns.
#include "platform/engine/Engine.h"

namespace content::art {

struct ShowroomView {
  // Where the camera stands and what it looks at; the platform is at the origin.
  engine::Vec3 eye{-3.2f, 3.4f, -11.0f};
  engine::Vec3 target{-3.0f, 1.4f, 0.0f};
  float fieldOfView = 42.0f;
};

class Showroom {
 public:
  static constexpr float kDeckHeight = 0.42f;
  // Builds the yard and returns the platform's top; a truck stands on it at
  // kDeckHeight and turns on its own Turntable.
  static engine::GameObject* Build(engine::Engine& e, const ShowroomView& view = {});
};

}  // namespace content::art
