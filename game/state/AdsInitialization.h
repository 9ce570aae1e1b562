#pragma once
#include "platform/engine/Engine.h"

namespace game {

// The start-up scene's hand-over: restarts the game clock and loads the main
// menu 7 seconds later, whether or not the configuration answer has come.
class AdsInitialization : public engine::Component {
  ENGINE_COMPONENT(AdsInitialization)
 public:
  void Start() override;
  // Waits 2, 3 and 2 seconds of game clock, then loads "LevelScene".
  engine::Sequence Loading();
};

}  // namespace game
