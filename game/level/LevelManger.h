#pragma once
#include "platform/engine/Engine.h"

namespace game {

// The level director: dresses the shared map for the saved level and puts the truck back after a revive.
class LevelManger : public engine::Component {
  ENGINE_COMPONENT(LevelManger)
 public:
  // A revive has been granted and the truck not yet put back.
  static inline engine::RunStatic<int> OneChance{0};
  // Checkpoints passed in the current level; picks the revive position.
  static inline engine::RunStatic<int> checkpointpick{0};
  ENGINE_STATICS(OneChance, checkpointpick)
};

}  // namespace game
