#pragma once
// Switches on the fail objects of the drive after a revive once the revive has put a fresh load
// on the truck: each fail object answers only once, and the first spill has used those of the
// first drive, so without these a second spill would go unpunished.
#include <vector>

#include "platform/engine/Engine.h"

namespace content::level {

class ReviveArming : public engine::Component {
  ENGINE_COMPONENT(ReviveArming)
 public:
  std::vector<engine::Ref<engine::GameObject>> freshLoads;  // the loads a revive shows
  std::vector<engine::Ref<engine::GameObject>> armed;       // switched on after the revive
  bool done = false;
  ENGINE_FIELDS(freshLoads, armed, done)

  void LateUpdate() override;
};

}  // namespace content::level
