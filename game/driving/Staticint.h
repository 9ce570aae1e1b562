#pragma once
#include "platform/engine/Engine.h"

namespace game {

// Asks the HUD to switch the steering wheel off when its object starts.
class Staticint : public engine::Component {
  ENGINE_COMPONENT(Staticint)
 public:
  // 1 = the steering wheel must be switched off once.
  static inline engine::RunStatic<int> HideSteering{0};
  ENGINE_STATICS(HideSteering)
};

}  // namespace game
