#pragma once
#include "game/level/PlayUI.h"
#include "game/level/gamemanag.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace content::level::hud {

// The HUD's switches that act on the active truck itself, which the level's own handlers leave
// to the vehicle package: the gear (drive or reverse), shown on its button, and the headlights,
// which follow the light button's icon so that the two never disagree.
class TruckSwitches : public engine::Component {
  ENGINE_COMPONENT(TruckSwitches)
 public:
  engine::Ref<game::gamemanag> manager;  // its Car is the truck driven
  engine::Ref<game::PlayUI> playUi;      // its isLightOn is what the light button shows
  engine::Ref<ui::Text> gearText;
  ENGINE_FIELDS(manager, playUi, gearText)

  void ToggleGear();
  // Bound after PlayUI's own light handler on the same button.
  void MatchLights();
  ENGINE_HANDLERS(ToggleGear, MatchLights)

  // First frame: the headlights as the light button starts.
  void Start() override;
  void Update() override;
};

}  // namespace content::level::hud
