#pragma once
#include "platform/engine/Engine.h"

namespace game {

// The player's camera controls (a key, a second key, a pad button) press the camera button it
// sits on, as a tap does: only while that button shows and can be pressed and the game clock
// runs, so a paused game keeps the view.
class CameraKey : public engine::Component {
  ENGINE_COMPONENT(CameraKey)
 public:
  void Update() override;
};

}  // namespace game
