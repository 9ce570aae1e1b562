#pragma once
#include "platform/engine/Engine.h"

namespace game {

// A fail zone: the truck entering it offers the revive, or ends the level.
class LevelFailCube : public engine::Component {
  ENGINE_COMPONENT(LevelFailCube)
 public:
  static inline engine::RunStatic<bool> adFlag{false};
  ENGINE_STATICS(adFlag)
};

}  // namespace game
