#include "app/driver/AdControls.h"

#include "app/driver/CommandError.h"
#include "app/driver/Targets.h"
#include "game/ads/AdSlot.h"
#include "platform/ads/SimulatedNetwork.h"

namespace driver {

void AdControls::SetFill(std::string_view service, std::string_view mode) {
  const std::optional<ads::Service> s = ads::ParseService(service);
  if (!s) {
    throw CommandError("SERVICE must be admob, adx, audience or vistra, not " +
                       std::string(service));
  }
  const std::optional<ads::FillMode> m = ads::ParseFillMode(mode);
  if (!m) throw CommandError("expected ready, fail or pending, not " + std::string(mode));
  ads::SimulatedNetwork::Get().SetFill(*s, *m);
}

void AdControls::SetReady(const engine::Engine& run, std::string_view wrapperClass, bool ready) {
  engine::Component& wrapper = Targets(run).Component(wrapperClass, Reach::LiveOnly);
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
