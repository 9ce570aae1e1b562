#pragma once
#include "platform/engine/Engine.h"

namespace content::level::hud {

// A short notice ("+100 coins", "back on the road") that the game only ever shows: it hides
// itself after a while, timed on the real clock since the game clock may stand still.
class AutoHide : public engine::Component {
  ENGINE_COMPONENT(AutoHide)
 public:
  float seconds = 2.0f;
  ENGINE_FIELDS(seconds)

  void OnEnable() override;
  void Update() override;

 private:
  double shownAt_ = 0;
};

}  // namespace content::level::hud
