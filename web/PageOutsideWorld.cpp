// The outside world of a script played in the page. The page cannot listen on a
// port, so the configuration server runs beside it (scripts/web starts one) and
// the `config` commands that would start one in-process say so.
#include <cerrno>

#include "app/driver/CommandError.h"
#include "app/driver/OutsideWorld.h"
#include "game/ads/APIManager.h"
#include "game/ads/AdSettings.h"

namespace configserver {
class ConfigServer {};
}  // namespace configserver

namespace driver {
namespace {

[[noreturn]] void NoServerHere() {
  throw CommandError(
      "the page cannot run a configuration server: serve one beside it (scripts/web does) and "
      "give the page ?config=URL");
}

}  // namespace

void SetConfigBaseAddress(const std::string& url) {
  game::AdSettings::configBaseAddress = url;
  game::APIManager::endPointUrl = url;
}

OutsideWorld::OutsideWorld(std::optional<bool> network) : network_(network) {}

OutsideWorld::~OutsideWorld() = default;

void OutsideWorld::SetNetwork(bool up, engine::Engine* run) {
  network_ = up;
  if (!run) return;
  if (auto* test = dynamic_cast<engine::TestApp*>(&run->app())) test->networkUp = up;
  if (auto* page = dynamic_cast<engine::DesktopApp*>(&run->app())) {
    page->settings().networkOverride = up;
  }
}

bool OutsideWorld::NetworkUp() const {
  return network_ ? *network_ : engine::MachineHasNetwork();
}

void OutsideWorld::ServeConfig(const std::filesystem::path&) { NoServerHere(); }
void OutsideWorld::SetConfigStatus(int status) {
  configStatus_ = status;
  NoServerHere();
}
void OutsideWorld::StopConfig() { NoServerHere(); }
int OutsideWorld::ConfigRegistrations() { NoServerHere(); }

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

void OutsideWorld::RunStarting(engine::Engine&) {}

void OutsideWorld::RunEnding(engine::Engine&) {}

}  // namespace driver
