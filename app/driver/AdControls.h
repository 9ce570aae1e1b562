#pragma once
// The ad commands' way into the simulated ad network: how loads end, which
// wrapper's ad becomes ready, and how many adverts were shown.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"

namespace driver {

class AdControls {
 public:
  // How loads of that service ("admob", "adx", "audience", "vistra") started from
  // now on end: "ready", "fail" or "pending". Throws CommandError for an unknown service.
  static void SetFill(std::string_view service, std::string_view mode);
  // Every setting of one service at once, as a recording restores them: how
  // its loads end, after how many seconds, the share that fills, and the seed
  // its draws start again from.
  static void SetService(std::string_view service, std::string_view mode, double latency,
                         double fillRate, std::uint32_t seed);
  // The ad that the live wrapper of that class holds now ends its load, ready or
  // failed; for the Vistra wrappers, their placement becomes ready or not.
  static void SetReady(const engine::Engine& run, std::string_view wrapperClass, bool ready);
  // Adverts shown in the current run.
  static int Shown();
};

}  // namespace driver
