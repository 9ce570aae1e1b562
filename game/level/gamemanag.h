#pragma once
#include "platform/engine/Engine.h"

namespace game {

// The in-level manager: the active truck, its cargo screen, failure and completion.
class gamemanag : public engine::Component {
  ENGINE_COMPONENT(gamemanag)
 public:
  static inline engine::RunStatic<int> Levelfail{0};
  static inline engine::RunStatic<int> LevelComplete{0};
  static inline engine::RunStatic<int> rewardedVideoStatus{0};
  static inline engine::RunStatic<int> steering{0};
  static inline engine::RunStatic<int> CarStatus{0};
  static inline engine::RunStatic<int> cargoselected{0};
  static inline engine::RunStatic<int> Dumpercargoselected{0};
  static inline engine::RunStatic<int> Scaniacargoselected{0};
  ENGINE_STATICS(Levelfail, LevelComplete, rewardedVideoStatus, steering, CarStatus, cargoselected,
                 Dumpercargoselected, Scaniacargoselected)
};

}  // namespace game
