#pragma once
// The fuel gauge at the top of the driving HUD: a fuel meter of five segments that reads full
// until the first gauge zone, and one image per gauge step drawn over it with fewer segments
// lit; under it the blinking low-fuel badge.
#include "game/level/LevelManger.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace content::level::hud {

inline constexpr int kGaugeSteps = 5;

struct FuelGauge {
  engine::GameObject* panel = nullptr;
  game::LevelManger::ObjectList steps;    // step k shows entry k - 1
  engine::GameObject* lowFuel = nullptr;  // the low-fuel warning, hidden when the level ends
  ui::Text* lowFuelText = nullptr;        // its words, which the guidance extends
};

// The gauge under parent; the warning blinks while sound is active.
FuelGauge MakeFuelGauge(engine::Engine& e, engine::GameObject* parent, engine::GameObject* sound);

}  // namespace content::level::hud
