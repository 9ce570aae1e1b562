#pragma once
// The headlights follow the level's look: at level start they are on under a dark sky (night,
// dusk), in fog, rain and snow, and off in daylight; driving into a tunnel switches them on and
// leaving it switches off again what the tunnel switched on. Every change goes through the light
// button's own handler, so that its icon always tells, and the button still toggles them.
#include <vector>

#include "content/level/hud/TruckSwitches.h"
#include "game/level/PlayUI.h"
#include "game/level/gamemanag.h"
#include "platform/engine/Engine.h"

namespace content::level::hud {

class HeadlightLook : public engine::Component {
  ENGINE_COMPONENT(HeadlightLook)
  ENGINE_ORDER(20)  // after the level director has dressed the map on its first frame
 public:
  static constexpr float kFoggy = 0.005f;  // a sky's fog density from which it is fog

  engine::Ref<game::gamemanag> manager;  // its Car is the truck driven
  engine::Ref<game::PlayUI> playUi;
  engine::Ref<TruckSwitches> switches;
  engine::Ref<engine::GameObject> snow, rain;              // the weather the presets switch on
  std::vector<engine::Ref<engine::GameObject>> tunnels;    // zones, each with a BoxCollider
  ENGINE_FIELDS(manager, playUi, switches, snow, rain, tunnels)

  // Whether the level's look now calls for headlights (the tunnels aside).
  bool LookIsDark() const;

  void Start() override;
  void Update() override;

 private:
  bool InTunnel() const;
  void Set(bool on);
  bool tunnelLit_ = false;
};

}  // namespace content::level::hud
