#pragma once
#include "platform/engine/Engine.h"

namespace game {

// Asks the interstitial chain for an advert every 7 seconds of game-clock time
// while its object is active; the attempt counts whether or not one is shown.
class AdsTimer : public engine::Component {
  ENGINE_COMPONENT(AdsTimer)
 public:
  static inline engine::RunStatic<engine::Ref<AdsTimer>> Instance{};

  float elapsedTime = 0;
  // Fixed; not a scene setting.
  static constexpr float timeLimit = 7;

  void Awake() override { Instance = engine::Ref<AdsTimer>(this); }
  void Update() override;

  ENGINE_FIELDS(elapsedTime)
  ENGINE_STATICS(Instance)
};

}  // namespace game
