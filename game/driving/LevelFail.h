#pragma once
#include "platform/engine/Engine.h"

namespace game {

// A fail object: cargo touching it offers the revive, or ends the level.
class LevelFail : public engine::Component {
  ENGINE_COMPONENT(LevelFail)
 public:
  static inline engine::RunStatic<bool> adFlag{false};
  static inline engine::RunStatic<bool> once{false};
  ENGINE_STATICS(adFlag, once)
};

}  // namespace game
