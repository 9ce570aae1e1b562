/*
 * Labels the speed readout each frame and, for miles per hour, overwrites its figure from the
 * controller's speed.
 */
#include "content/level/hud/SpeedUnits.h"

#include <string>

#include "game/settings/Settings.h"
#include "platform/vehicle/VehicleController.h"

namespace content::level::hud {
namespace {

constexpr float kMilesPerKm = 0.621371f;

}  // namespace

void SpeedUnits::LateUpdate() {
  const bool mph = game::settings::Get(game::settings::Id::Units) == 1;
  if (unit) unit->text = mph ? "MPH" : "KM/H";
  if (!mph || !speed || !speed->Truck) return;
  auto* controller = speed->Truck->GetComponent<vehicle::VehicleController>();
  auto* figure = speed->gameObject().GetComponent<ui::Text>();
  // The cast drops the fraction: 100 km/h is 62.14 mph and shows as 62.
  if (controller && figure)
    figure->text = std::to_string(static_cast<int>(controller->speed * kMilesPerKm));
}

}  // namespace content::level::hud
