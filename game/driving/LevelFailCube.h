#pragma once
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

namespace game {

// A fail zone: the truck entering it offers the revive, or ends the level.
class LevelFailCube : public engine::Component {
  ENGINE_COMPONENT(LevelFailCube)
 public:
  // Set when a fail zone acts. Cleared when a fail zone starts (the level's start) and by the
  // level director every frame, so that it debounces entries within one frame only and a fail
  // zone can still end the level after a revive.
  static inline engine::RunStatic<bool> adFlag{false};
  ENGINE_STATICS(adFlag)

  engine::Ref<engine::GameObject> levelFailPanel;
  engine::Ref<engine::GameObject> rewardedvideoPanel;
  std::vector<engine::Ref<engine::GameObject>> Trucks;  // the four trucks, in "Car" order
  ENGINE_FIELDS(levelFailPanel, rewardedvideoPanel, Trucks)

  void Start() override;
  void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace game
