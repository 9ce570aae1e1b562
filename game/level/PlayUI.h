#pragma once
#include "platform/engine/Engine.h"

namespace game {

// The play HUD: coins, music, steering modes, pause and the in-level navigation.
class PlayUI : public engine::Component {
  ENGINE_COMPONENT(PlayUI)
 public:
  static inline engine::RunStatic<bool> IsNextLevelButtonClick{false};
  static inline engine::RunStatic<int> nextLevel{0};
  ENGINE_STATICS(IsNextLevelButtonClick, nextLevel)
};

}  // namespace game
