#pragma once
// The level director's fuel-station sets and the refuelling variant each belongs to.
#include <optional>
#include <string_view>

#include "game/level/LevelManger.h"

namespace content {

struct StationSet {
  std::string_view name;     // the level director's field holding the set
  int variant;               // index into the fuel gauge's per-variant objects
  std::string_view zoneTag;  // tag of the set's refuelling zone
  game::LevelManger::ObjectRef game::LevelManger::*member;
};

// Variant indices, in the order of the fuel gauge's per-variant fields.
inline constexpr int kGenericStation = 0, kStationLvl5 = 1, kStationLvl8 = 2,
                     kStationLvl32 = 3, kStationVariants = 4;

inline constexpr StationSet kStationSets[] = {
    {"Lvl1Gasoline", kGenericStation, "FillPetrol", &game::LevelManger::Lvl1Gasoline},
    {"Lvl2Gasoline", kGenericStation, "FillPetrol", &game::LevelManger::Lvl2Gasoline},
    {"Lvl3Gasoline", kGenericStation, "FillPetrol", &game::LevelManger::Lvl3Gasoline},
    {"Lvl5Gasoline", kStationLvl5, "FillPetrolLvl5", &game::LevelManger::Lvl5Gasoline},
    {"Lvl6Gasoline", kGenericStation, "FillPetrol", &game::LevelManger::Lvl6Gasoline},
    {"Lvl8Gasoline", kStationLvl8, "FillPetrolLvl8", &game::LevelManger::Lvl8Gasoline},
    {"Lvl24Gasoline", kGenericStation, "FillPetrol", &game::LevelManger::Lvl24Gasoline},
    {"Lvl32Gasoline", kStationLvl32, "FillPetrolLvl34", &game::LevelManger::Lvl32Gasoline},
    {"Lvl34Gasoline", kStationLvl32, "FillPetrolLvl34", &game::LevelManger::Lvl34Gasoline},
};

inline const StationSet* FindStationSet(std::string_view name) {
  for (const StationSet& s : kStationSets)
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace content
