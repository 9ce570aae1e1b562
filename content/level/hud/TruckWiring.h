#pragma once
#include "game/ads/RewardedVideo.h"
#include "game/driving/Speed.h"
#include "game/level/gamemanag.h"
#include "platform/engine/Engine.h"

namespace content::level::hud {

// Hands the trucks, which the truck stage makes after the HUD, to the HUD's parts that hold
// them: the revive offer's reward releases all four, and the speed read-out starts on the first
// one (Speed looks the active truck up again on its own first frame).
class TruckWiring : public engine::Component {
  ENGINE_COMPONENT(TruckWiring)
 public:
  engine::Ref<game::gamemanag> manager;  // its cars are the four trucks
  engine::Ref<game::RewardedVideo> reward;
  engine::Ref<game::Speed> speed;
  ENGINE_FIELDS(manager, reward, speed)

  // When created, once the whole scene is built.
  void Awake() override;
};

}  // namespace content::level::hud
