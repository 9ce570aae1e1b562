#pragma once
#include <array>
#include <optional>

#include "game/level/gamemanag.h"

namespace game {

// What the saved "Car" value switches on in the level, and how the follow camera frames that truck.
struct CarTable {
  struct Row {
    int carStatus;
    int truckIndex;  // entry of gamemanag::cars
    gamemanag::ObjectRef gamemanag::*cargoScreen;
    bool speedBreaker;  // the speed bumps suit trucks 1 and 2 only
    float cameraDistance;
    float cameraHeight;
    std::optional<float> cameraHeightOffset;  // none: as the scene sets it
  };

  // The row of a saved "Car" value, or nullptr outside 1 to 4.
  static const Row* Find(int car) {
    static constexpr std::array<Row, 4> kRows{{
        {1, 0, &gamemanag::CargoCanvas, true, 8.39f, 6.1f, 2.04f},
        {2, 1, &gamemanag::DumperCanvas, true, 8.39f, 6.1f, 2.04f},
        {3, 2, &gamemanag::ScaniaCanvas, false, 10.4f, 5.4f, std::nullopt},
        {4, 3, &gamemanag::TankerCanvas, false, 10.4f, 5.4f, std::nullopt},
    }};
    if (car < 1 || car > static_cast<int>(kRows.size())) return nullptr;
    return &kRows[car - 1];
  }
};

}  // namespace game
