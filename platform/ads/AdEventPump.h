#pragma once
#include "platform/engine/Engine.h"

namespace ads {

// Sits on the persistent "AdNetwork" object and drives the simulated network
// once per frame on real time, before the game's own Update steps, so the ad
// SDKs' events reach the game on the main thread whatever the game clock does.
class AdEventPump : public engine::Component {
  ENGINE_COMPONENT(AdEventPump)
  ENGINE_ORDER(-10000)
 public:
  void Update() override;
};

}  // namespace ads
