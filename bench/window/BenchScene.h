#pragma once
// The window benchmark's scene, made like the game's level scenes: a painted,
// hilly terrain with a road across it, four trucks on the road with a follow
// camera, sun, sky and fog, and a full driving HUD over it.
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace bench {

struct BenchScene {
  std::vector<engine::GameObject*> trucks;
  engine::GameObject* camera = nullptr;
  ui::Text* speed = nullptr;
  ui::Image* fuel = nullptr;
  std::vector<engine::Vec3> road;  // the road's centre line, 2 m apart

  static BenchScene Build(engine::Engine& e);
  // Moves the trucks along the road and the camera after the first one.
  void Animate(double seconds);
};

}  // namespace bench
