#pragma once
#include "platform/engine/Engine.h"

namespace game {

// Part of the loading scene. The scene is entered from panels that stop the
// game clock (pause, fail, level complete), and its 5-second wait counts game
// time, so the clock goes back to normal speed as soon as the scene is built;
// the main menu then always follows 5 seconds later.
class LoadingClock : public engine::Component {
  ENGINE_COMPONENT(LoadingClock)
 public:
  // Awake, not Start: the first frame of the scene already counts.
  void Awake() override { engine::Time::SetTimeScale(1); }
};

}  // namespace game
