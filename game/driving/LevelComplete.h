#pragma once
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

namespace game {

// The delivery zone: a truck entering it stops the trucks and shows the level-complete image,
// whose button leads to the in-level manager's reward. It acts on every entry.
class LevelComplete : public engine::Component {
  ENGINE_COMPONENT(LevelComplete)
 public:
  engine::Ref<engine::GameObject> LvlCompImage;
  std::vector<engine::Ref<engine::GameObject>> Truck;  // the four trucks, in "Car" order
  ENGINE_FIELDS(LvlCompImage, Truck)

  // Run by name 2 s after an entry: shows the image again.
  void LevelComp();
  ENGINE_HANDLERS(LevelComp)

  void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace game
