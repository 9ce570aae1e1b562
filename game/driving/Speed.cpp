/*
 * Finds the truck once at start, then on each frame copies its controller's speed into the Text
 * beside this component, throwing if the truck, controller or Text is missing.
 */
#include "game/driving/Speed.h"

#include <stdexcept>
#include <string>

#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

void Speed::Start() {
  Truck = engine::GameObject::FindWithTag("Player");
}

void Speed::Update() {
  // Start stores the search result unchecked, so a failed search is reported here.
  if (!Truck)
    throw std::runtime_error("Speed: no active object tagged \"Player\" on its first frame");
  auto* controller = Truck->GetComponent<vehicle::VehicleController>();
  if (!controller) {
    throw std::runtime_error("Speed.Truck (" + Truck->name + ") has no VehicleController");
  }
  auto* label = gameObject().GetComponent<ui::Text>();
  if (!label) throw std::runtime_error("Speed: its object " + gameObject().name + " has no Text");
  // The fraction is dropped toward zero, in the controller's own unit (km/h).
  label->text = std::to_string(static_cast<int>(controller->speed));
}

}  // namespace game
