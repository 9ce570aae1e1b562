#pragma once
#include <array>

#include "game/level/gamemanag.h"

namespace game {

// The two timed steps each tanker item schedules: its paint 1.1 s after the click, and the lifting
// of the dark overlay 2 s after it.
struct TankerSteps {
  using Step = void (gamemanag::*)();
  static constexpr double kPaintDelay = 1.1;
  static constexpr double kOverlayDelay = 2.0;

  Step paint;
  Step overlay;

  // Item k of the tanker, 0 (oil) to 7.
  static const TankerSteps& Of(int k) {
    static constexpr std::array<TankerSteps, 8> kSteps{{
        {&gamemanag::ExitOilDarkImage, &gamemanag::OilDarkImage},
        {&gamemanag::ExitDangerDarkImage, &gamemanag::DangerDarkImage},
        {&gamemanag::ExitWaterDarkImage, &gamemanag::WaterDarkImage},
        {&gamemanag::ExitWaterDrinkingDarkImage, &gamemanag::WaterDrinkingDarkImage},
        {&gamemanag::ExitMilkDarkImage, &gamemanag::MilkDarkImage},
        {&gamemanag::ExitPetrolDarkImage, &gamemanag::PetrolDarkImage},
        {&gamemanag::ExitFuelDarkImage, &gamemanag::FuelDarkImage},
        {&gamemanag::ExitMirlFuelDarkImage, &gamemanag::MirlFuelDarkImage},
    }};
    return kSteps.at(k);
  }
};

}  // namespace game
