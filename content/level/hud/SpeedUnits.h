#pragma once
#include "game/driving/Speed.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

namespace content::level::hud {

// The speed readout in the player's units: after the speed's own km/h figure is
// written for the frame, miles per hour replace it when the setting asks, and
// the unit under it says which.
class SpeedUnits : public engine::Component {
  ENGINE_COMPONENT(SpeedUnits)
 public:
  engine::Ref<game::Speed> speed;  // its object's Text is the figure
  engine::Ref<ui::Text> unit;
  ENGINE_FIELDS(speed, unit)

  void LateUpdate() override;
};

}  // namespace content::level::hud
