#pragma once
#include <vector>

#include "platform/engine/Engine.h"

namespace game {

// The revive offer's two buttons. Accepting grants the revive at once, then
// plays a video; the advert never decides the reward.
class RewardedVideo : public engine::Component {
  ENGINE_COMPONENT(RewardedVideo)
 public:
  static constexpr double kReleaseDelay = 0.5;  // game-clock seconds before the trucks move again

  engine::Ref<engine::GameObject> NetWorkError;
  engine::Ref<engine::GameObject> LvlFailPanel;
  // The four trucks of the level, in truck order, each with a rigid body.
  std::vector<engine::Ref<engine::GameObject>> Trucks;

  // Accept: the revive, then the rewarded chain.
  void ShowRewardedAd1();
  // Decline: the level fails; no advert.
  void LvlFailed();
  // Releases the trucks frozen by the failure.
  void KinematicsOff();

  ENGINE_FIELDS(NetWorkError, LvlFailPanel, Trucks)
  ENGINE_HANDLERS(ShowRewardedAd1, LvlFailed, KinematicsOff)
};

}  // namespace game
