#pragma once
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/Collision.h"

namespace game {

// A fail object: cargo touching it offers the revive, or ends the level.
class LevelFail : public engine::Component {
  ENGINE_COMPONENT(LevelFail)
 public:
  // Set when a fail object starts and after each acting contact; the level director clears it
  // every frame, so it only debounces contacts within one frame.
  static inline engine::RunStatic<bool> adFlag{false};
  // Armed when a fail object starts; the first cargo contact of the level disarms it.
  static inline engine::RunStatic<bool> once{false};
  ENGINE_STATICS(adFlag, once)

  engine::Ref<engine::GameObject> levelFailPanel;       // the drive failed after the revive offer
  engine::Ref<engine::GameObject> rewardedvideoPanel;   // the revive offer
  std::vector<engine::Ref<engine::GameObject>> Trucks;  // the four trucks, in "Car" order
  ENGINE_FIELDS(levelFailPanel, rewardedvideoPanel, Trucks)

  // Releases the four trucks; for a control in the scene.
  void KinematicsOff();
  ENGINE_HANDLERS(KinematicsOff)

  void Start() override;
  void OnCollisionStay(physics::Collision& contact) override;
};

}  // namespace game
