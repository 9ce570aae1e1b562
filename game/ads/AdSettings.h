#pragma once
// Build and launch settings of the advertising subsystem. They hold for the
// process (the command line or the scripted driver sets them), not per run.
#include <string>

namespace game {

class AdSettings {
 public:
  // The configuration server's base address (its path is /game) when the
  // scene or the command line names none; scripts/play starts the server here.
  static inline std::string configBaseAddress = "http://127.0.0.1:8642/game";
  // The device the Audience Network wrappers register as a test device.
  static inline std::string audienceTestDevice = "trelvane-desktop-test-device";
};

}  // namespace game
