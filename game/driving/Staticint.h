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

  // The in-level manager acts on the request in its next per-frame step and clears it; a request
  // made before that manager starts is lost, as it clears the field when it starts.
  void Start() override;
};

}  // namespace game
