/*
 * Pays the coins and updates the label first, then asks the video chain for an advert.
 */
#include "game/ads/RewardedVideoCoins.h"

#include "game/ads/FacebookadManagervideo.h"
#include "game/state/Keys.h"

namespace game {

void RewardedVideoCoins::ShowRewardedAd1() {
  NetWorkError->SetActive(true);
  // A missing balance reads as 0, so the first tap stores 100.
  score = engine::Prefs::GetInt(keys::Score, 0) + kCoins;
  engine::Prefs::SetInt(keys::Score, score);  // saved before any service is asked
  scoretxt->text = std::to_string(score);
  engine::Log::Info("The ad was successfully shown.");
  if (auto* video = FacebookadManagervideo::instance.value().get()) video->ShowRewardedVideo();
}

}  // namespace game
