#pragma once
// The `expect` lines that make a recording check itself: the scene, the coins
// ("Score"), the level marks that changed since the start, the active truck's
// position (to 0.1 m) and the game clock.
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace record {

class FinalState {
 public:
  // What the saved settings held at the start, to tell which marks changed.
  void Starting(engine::Engine& run);
  std::vector<std::string> ExpectLines(engine::Engine& run) const;

  // How near the replayed truck must come to the recorded position, in metres.
  static constexpr double kNear = 0.1;

 private:
  std::vector<engine::PrefsEntry> start_;
};

}  // namespace record
