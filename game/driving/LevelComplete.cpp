#include "game/driving/LevelComplete.h"

#include "game/driving/TruckGroup.h"

namespace game {

// Neither the clock nor any class-wide flag changes here: the image's button does the rest.
void LevelComplete::OnTriggerEnter(physics::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  TruckGroup::Freeze(Truck, "LevelComplete.Truck");
  LvlCompImage->SetActive(true);
  constexpr double kShowAgainAfter = 2.0;
  Invoke(&LevelComplete::LevelComp, kShowAgainAfter);
}

void LevelComplete::LevelComp() {
  LvlCompImage->SetActive(true);
}

}  // namespace game
