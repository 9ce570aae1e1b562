#pragma once
#include <array>

#include "game/level/LevelManger.h"
#include "game/level/gamemanag.h"

namespace game {

// Which load a revive puts back on each truck: the index picked on its cargo screen and the truck's
// list of load-object pairs. The oil tanker carries no load object.
struct ReviveLoadTable {
  struct Row {
    engine::RunStatic<int>* pickedIndex;                    // nullptr: no load
    LevelManger::ObjectList LevelManger::*pairs = nullptr;  // entry 2k off, 2k + 1 on
    const char* pairsName = "";
  };

  static constexpr int kItems = 9;  // load items 0 to 8

  // The row of a saved "Car" value, or nullptr outside 1 to 4.
  static const Row* Find(int car) {
    static constexpr std::array<Row, 4> kRows{{
        {&gamemanag::cargoselected, &LevelManger::CargoTruckMaterials, "CargoTruckMaterials"},
        {&gamemanag::Dumpercargoselected, &LevelManger::DumperTruckMaterials,
         "DumperTruckMaterials"},
        {&gamemanag::Scaniacargoselected, &LevelManger::ScaniaTruckMaterials,
         "ScaniaTruckMaterials"},
        {nullptr, nullptr, ""},
    }};
    if (car < 1 || car > static_cast<int>(kRows.size())) return nullptr;
    return &kRows[car - 1];
  }
};

}  // namespace game
