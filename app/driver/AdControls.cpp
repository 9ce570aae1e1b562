/*
 * Carries the script's ad commands to the one SimulatedNetwork and to the ad wrappers in the
 * running scene. Service and mode words are parsed first, and a bad one becomes a CommandError.
 * Settings go to the network by service, while SetReady bypasses it and settles the ad that one
 * wrapper holds.
 */
#include "app/driver/AdControls.h"

#include "app/driver/CommandError.h"
#include "app/driver/Targets.h"
#include "game/ads/AdSlot.h"
#include "platform/ads/SimulatedNetwork.h"

namespace driver {

namespace {

ads::Service ServiceOf(std::string_view service) {
  const std::optional<ads::Service> s = ads::ParseService(service);
  if (!s) {
    throw CommandError("SERVICE must be admob, adx, audience or vistra, not " +
                       std::string(service));
  }
  return *s;
}

ads::FillMode ModeOf(std::string_view mode) {
  const std::optional<ads::FillMode> m = ads::ParseFillMode(mode);
  if (!m) throw CommandError("expected ready, fail or pending, not " + std::string(mode));
  return *m;
}

}  // namespace

void AdControls::SetFill(std::string_view service, std::string_view mode) {
  const ads::Service s = ServiceOf(service);
  ads::SimulatedNetwork::Get().SetFill(s, ModeOf(mode));
}

void AdControls::SetService(std::string_view service, std::string_view mode, double latency,
                            double fillRate, std::uint32_t seed) {
  // Both words are parsed before the first setting changes, so a wrong mode leaves the service as
  // it was.
  const ads::Service s = ServiceOf(service);
  const ads::FillMode m = ModeOf(mode);
  ads::SimulatedNetwork& network = ads::SimulatedNetwork::Get();
  network.SetFill(s, m);
  network.SetLatency(s, latency);
  network.SetFillRate(s, fillRate);
  network.SetSeed(s, seed);
}

void AdControls::SetReady(const engine::Engine& run, std::string_view wrapperClass, bool ready) {
  engine::Component& wrapper = Targets(run).Component(wrapperClass, Reach::LiveOnly);
  // The cast gives nullptr for a component that is no AdSlot, which lets a wrong class name end in
  // a message.
  auto* slot = dynamic_cast<game::AdSlot*>(&wrapper);
  const std::string cls(wrapperClass);
  if (!slot) throw CommandError(cls + " is not an ad wrapper");
  if (!slot->SettleHeldAd(ready)) {
    throw CommandError(cls +
                       " holds no ad whose load can still end (none yet, or it is on screen "
                       "or gone)");
  }
}

int AdControls::Shown() {
  return ads::SimulatedNetwork::Get().shownCount();
}

}  // namespace driver
