#pragma once
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

namespace game {

// On the player's truck: reveals a fuel station's marker as the truck approaches it.
class PetrolStations : public engine::Component {
  ENGINE_COMPONENT(PetrolStations)
 public:
  std::vector<engine::Ref<engine::GameObject>> Petrol;  // one marker per station, in zone order
  ENGINE_FIELDS(Petrol)

  void OnTriggerEnter(physics::Collider& zone) override;
};

}  // namespace game
