/*
 * Shows the marker that belongs to the tag of the zone just entered, and never hides one again.
 */
#include "game/driving/PetrolStations.h"

#include <string_view>

#include "game/level/ListEntry.h"

namespace game {

namespace {
// The zone tagged "StationCubK" shows marker K - 1.
constexpr std::string_view kStationZones[] = {"StationCub1", "StationCub2", "StationCub3",
                                              "StationCub4", "StationCub5"};
}  // namespace

void PetrolStations::OnTriggerEnter(physics::Collider& zone) {
  // Without markers the zones do nothing.
  if (Petrol.empty()) return;
  const std::string& tag = zone.gameObject().tag;
  for (std::size_t k = 0; k < std::size(kStationZones); ++k) {
    if (kStationZones[k] == tag) {
      // "StationCub3" is found at k = 2 and shows entry 2.
      ListEntry(Petrol, k, "PetrolStations.Petrol")->SetActive(true);
      return;
    }
  }
}

}  // namespace game
