#include "app/driver/OutsideWorld.h"

#include "app/driver/CommandError.h"
#include "game/ads/AdSettings.h"
#include "tools/config-server/ConfigServer.h"

namespace driver {
void SetConfigBaseAddress(const std::string& url) {
  game::AdSettings::configBaseAddress = url;
}

OutsideWorld::OutsideWorld(std::optional<bool> network) : network_(network) {}

OutsideWorld::~OutsideWorld() = default;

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

void OutsideWorld::ServeConfig(const std::filesystem::path& file) {
  if (!config_) {
    config_ = std::make_unique<configserver::ConfigServer>(":memory:");
    config_->SetAppDataStatus(configStatus_);
  }
  try {
    config_->LoadAppDataFile(file);
    if (!config_->running()) {
      // The same port again, so that a run already pointed at it finds it back.
      const int port = config_->port();
      try {
        config_->Start("127.0.0.1", port);
      } catch (const std::runtime_error&) {
        if (port == 0) throw;
        config_->Start("127.0.0.1", 0);
      }
    }
  } catch (const std::runtime_error& e) {
    throw CommandError(std::string("config: ") + e.what());
  }
  // A process-wide setting: the run going on asks there from its next request on,
  // and so do later runs.
  SetConfigBaseAddress(config_->BaseUrl());
}

void OutsideWorld::SetConfigStatus(int status) {
  configStatus_ = status;
  if (config_) config_->SetAppDataStatus(status);
}

void OutsideWorld::StopConfig() {
  if (config_) config_->Stop();
}

int OutsideWorld::ConfigRegistrations() {
  return config_ ? config_->RegistrationCount() : 0;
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

void OutsideWorld::RunStarting(engine::Engine&) {}

void OutsideWorld::RunEnding(engine::Engine&) {}

}  // namespace driver
