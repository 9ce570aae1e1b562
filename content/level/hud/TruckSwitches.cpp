/*
 * Looks up the active truck's controller on every call, so a change of truck needs no rewiring.
 * Having no truck is tolerated, but a truck without a controller throws.
 */
#include "content/level/hud/TruckSwitches.h"

#include <stdexcept>

#include "platform/vehicle/VehicleController.h"

namespace content::level::hud {
namespace {

vehicle::VehicleController* ControllerOf(const engine::Ref<engine::GameObject>& truck) {
  if (!truck) return nullptr;
  auto* c = truck->GetComponent<vehicle::VehicleController>();
  if (!c)
    throw std::runtime_error("TruckSwitches: the truck " + truck->name +
                             " has no VehicleController");
  return c;
}

}  // namespace

void TruckSwitches::ToggleGear() {
  if (auto* c = ControllerOf(manager->Car)) c->ToggleReverse();
}

void TruckSwitches::MatchLights() {
  if (auto* c = ControllerOf(manager->Car)) c->headlights = playUi->isLightOn;
}

void TruckSwitches::Start() {
  MatchLights();
}

void TruckSwitches::Update() {
  const auto* c = ControllerOf(manager->Car);
  // With no truck the button reads D, as for a truck in drive.
  const char* gear = c && c->reverse ? "R" : "D";
  // Assigned only on a change, not every frame.
  if (gearText->text != gear) gearText->text = gear;
}

}  // namespace content::level::hud
