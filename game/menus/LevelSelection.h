#pragma once
#include "platform/engine/Engine.h"

namespace game {

// The level-selection screen.
class LevelSelection : public engine::Component {
  ENGINE_COMPONENT(LevelSelection)
 public:
  static inline engine::RunStatic<int> restart{0};
  static inline engine::RunStatic<int> mode{0};
  ENGINE_STATICS(restart, mode)
};

}  // namespace game
