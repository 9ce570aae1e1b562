// The outside world of a script, the same on the desktop and in the page; its
// configuration server is the one part that differs (OutsideWorldServer.cpp here,
// web/PageOutsideWorldServer.cpp in the page).
#include "app/driver/OutsideWorld.h"

#include "content/level/hud/FirstLevelHints.h"
#include "game/ads/APIManager.h"
#include "game/ads/AdSettings.h"

namespace driver {

void SetConfigBaseAddress(const std::string& url) {
  // Later runs start from the setting; the run going on, if any, has taken its
  // base address already, so it is pointed there too, from its next request on.
  game::AdSettings::configBaseAddress = url;
  game::APIManager::endPointUrl = url;
}

void OutsideWorld::SetHints(bool on) {
  hints_ = on;
  content::level::hud::FirstLevelHints::SetEnabled(on);
}

void OutsideWorld::SetNetwork(bool up, engine::Engine* run) {
  network_ = up;
  if (!run) return;
  if (auto* test = dynamic_cast<engine::TestApp*>(&run->app())) test->networkUp = up;
  if (auto* desktop = dynamic_cast<engine::DesktopApp*>(&run->app())) {
    desktop->settings().networkOverride = up;
  }
}

bool OutsideWorld::NetworkUp() const {
  return network_ ? *network_ : engine::MachineHasNetwork();
}

std::unique_ptr<engine::AppBackend> OutsideWorld::MakeApp(bool window) const {
  if (window) {
    engine::AppSettings settings;
    settings.networkOverride = network_;
    return std::make_unique<engine::DesktopApp>(settings);
  }
  auto app = std::make_unique<engine::TestApp>();
  app->networkUp = NetworkUp();
  return app;
}

void OutsideWorld::RunStarting(engine::Engine&) {
  content::level::hud::FirstLevelHints::SetEnabled(hints_);
}

void OutsideWorld::RunEnding(engine::Engine&) {}

}  // namespace driver
