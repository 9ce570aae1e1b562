#pragma once
#include "platform/engine/Engine.h"

namespace game {

// The loading scene's hand-over: the main menu (build index 1) follows 5
// seconds of game clock after the scene opens. It leaves the clock as it finds
// it; LoadingClock, beside it in the scene, restarts it.
class loadingToMain : public engine::Component {
  ENGINE_COMPONENT(loadingToMain)
 public:
  void Start() override;
  engine::Sequence GoToGame();
};

}  // namespace game
