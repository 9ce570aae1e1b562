#pragma once
// What the world outside the game answers during a script: network
// reachability, the configuration server and the ad network. The settings are
// the script's, so they hold across later runs.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"

namespace configserver {
class ConfigServer;
}

namespace driver {

class OutsideWorld {
 public:
  explicit OutsideWorld(std::optional<bool> network);
  ~OutsideWorld();

  // What the reachability query answers from now on, in this run and later ones.
  void SetNetwork(bool up, engine::Engine* run);
  // The setting, or the machine's own answer while there is none.
  bool NetworkUp() const;

  // A loopback configuration server answering GET /game/appdata with the file's
  // bytes (read now; a later call changes them); the game's base address points
  // at it from now on, in this run and later ones. Throws CommandError when the
  // file cannot be read or the server cannot listen.
  void ServeConfig(const std::filesystem::path& file);
  // The HTTP status of that answer.
  void SetConfigStatus(int status);
  // Stops the server: connections are refused until the next ServeConfig.
  void StopConfig();
  // Registration forms the server has received.
  int ConfigRegistrations();

  // Whether the game shows its hints for new players, in this run and later ones (on until
  // a script says otherwise).
  void SetHints(bool on);

  // The app backend of a new run: the desktop's in a window, else one that opens
  // no addresses but records them.
  std::unique_ptr<engine::AppBackend> MakeApp(bool window) const;
  // A run has been made and is about to open its first scene.
  void RunStarting(engine::Engine& run);
  // A run is about to end.
  void RunEnding(engine::Engine& run);

 private:
  std::optional<bool> network_;
  std::unique_ptr<configserver::ConfigServer> config_;
  int configStatus_ = 200;
  bool hints_ = true;
};

// Where the game's configuration client asks: the run going on from its next
// request on, and every later run of the process.
void SetConfigBaseAddress(const std::string& url);

}  // namespace driver
