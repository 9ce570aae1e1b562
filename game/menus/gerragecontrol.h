#pragma once
#include "platform/engine/Engine.h"

namespace game {

// The garage: trucks and colours shown, bought and chosen.
class gerragecontrol : public engine::Component {
  ENGINE_COMPONENT(gerragecontrol)
 public:
  static inline engine::RunStatic<int> carselection{0};
  static inline engine::RunStatic<int> SelectedColor{0};
  ENGINE_STATICS(carselection, SelectedColor)
};

}  // namespace game
