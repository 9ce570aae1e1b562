// The outside world's configuration server on the desktop: the configuration
// tool's own server, run in-process on loopback.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "app/driver/CommandError.h"
#include "app/driver/OutsideWorld.h"
#include "content/level/hud/FirstLevelHints.h"
#include "tools/config-server/ConfigServer.h"

namespace driver {
namespace {

// The bytes of the answer file; CommandError says why they cannot be had.
std::string ReadAnswer(const std::filesystem::path& file) {
  const std::string name = file.string();
  std::error_code ec;
  const std::filesystem::file_status st = std::filesystem::status(file, ec);
  if (ec && ec != std::errc::no_such_file_or_directory) {
    throw CommandError("cannot read " + name + ": " + ec.message());
  }
  if (!std::filesystem::exists(st)) throw CommandError("cannot read " + name + ": no such file");
  if (std::filesystem::is_directory(st)) {
    throw CommandError("cannot read " + name + ": it is a folder, not a file");
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) throw CommandError("cannot read " + name + ": " + std::strerror(errno));
  std::ostringstream bytes;
  bytes << in.rdbuf();  // an empty file is an empty answer
  if (in.bad()) throw CommandError("cannot read " + name + ": " + std::strerror(errno));
  return bytes.str();
}

}  // namespace

// Made and ended where the server's type is known.
OutsideWorld::OutsideWorld(std::optional<bool> network) : network_(network) {
  content::level::hud::FirstLevelHints::SetEnabled(hints_);
}

OutsideWorld::~OutsideWorld() = default;

void OutsideWorld::ServeConfig(const std::filesystem::path& file) {
  std::string answer = ReadAnswer(file);
  try {
    if (!config_) {
      config_ = std::make_unique<configserver::ConfigServer>(":memory:");
      config_->SetAppDataStatus(configStatus_);
    }
    config_->SetAppData(std::move(answer));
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
    throw CommandError(std::string("the configuration server did not start: ") + e.what());
  }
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
  return config_ ? config_->RegistrationsReceived() : 0;
}

}  // namespace driver
