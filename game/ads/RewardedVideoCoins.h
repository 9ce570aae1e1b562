#pragma once
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace game {

// The coin button: 100 coins on every tap, then a video. There is no limit and
// no check that an advert was watched.
class RewardedVideoCoins : public engine::Component {
  ENGINE_COMPONENT(RewardedVideoCoins)
 public:
  static constexpr int kCoins = 100;

  engine::Ref<ui::Text> scoretxt;
  engine::Ref<engine::GameObject> NetWorkError;
  // The balance just written.
  int score = 0;

  void ShowRewardedAd1();

  ENGINE_FIELDS(scoretxt, NetWorkError, score)
  ENGINE_HANDLERS(ShowRewardedAd1)
};

}  // namespace game
