#pragma once
#include "platform/engine/Engine.h"

namespace game {

// The level-end panels' banner placement: a log line naming which panel it is
// on, and a hook with no effect.
class CompleteGameOverAd : public engine::Component {
  ENGINE_COMPONENT(CompleteGameOverAd)
 public:
  void Awake() override;
  void RemoveLCGOBanner() {}

  ENGINE_HANDLERS(RemoveLCGOBanner)
};

}  // namespace game
