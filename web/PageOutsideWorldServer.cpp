// The outside world's configuration server in the page. The page cannot listen on
// a port, so the server runs beside it (scripts/web starts one) and the `config`
// commands that would start one in-process say so.
#include "app/driver/CommandError.h"
#include "app/driver/OutsideWorld.h"
#include "content/level/hud/FirstLevelHints.h"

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

// Made and ended where the server's type is known.
OutsideWorld::OutsideWorld(std::optional<bool> network) : network_(network) {
  content::level::hud::FirstLevelHints::SetEnabled(hints_);
}

OutsideWorld::~OutsideWorld() = default;

void OutsideWorld::ServeConfig(const std::filesystem::path&) { NoServerHere(); }
void OutsideWorld::SetConfigStatus(int status) {
  configStatus_ = status;
  NoServerHere();
}
void OutsideWorld::StopConfig() { NoServerHere(); }
int OutsideWorld::ConfigRegistrations() { NoServerHere(); }

}  // namespace driver
