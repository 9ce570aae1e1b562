#include "game/ads/AdsTimer.h"

#include "game/ads/FacebookAdManagerInt.h"

namespace game {

void AdsTimer::Update() {
  elapsedTime += static_cast<float>(engine::Time::deltaTime());
  if (elapsedTime < timeLimit) return;
  elapsedTime = 0;  // the excess beyond the limit is dropped
  if (auto* ads = FacebookAdManagerInt::Instance().get()) ads->ShowInterstitial();
}

}  // namespace game
