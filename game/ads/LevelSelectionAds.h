#pragma once
#include "platform/engine/Engine.h"

namespace game {

// The level-selection screen's banner placement: a hook with no effect.
class LevelSelectionAds : public engine::Component {
  ENGINE_COMPONENT(LevelSelectionAds)
 public:
  void RemoveLevelSelectionBanner() {}

  ENGINE_HANDLERS(RemoveLevelSelectionBanner)
};

}  // namespace game
