/*
 * Passes each frame's unscaled time to the simulated network's Pump.
 */
#include "platform/ads/AdEventPump.h"

#include "platform/ads/SimulatedNetwork.h"

namespace ads {

void AdEventPump::Update() {
  SimulatedNetwork::Get().Pump(engine::Time::unscaledDeltaTime());
}

}  // namespace ads
