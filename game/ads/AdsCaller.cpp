/*
 * Forwards button presses to the first wrapper of either advert chain; without a live wrapper a
 * press does nothing.
 */
#include "game/ads/AdsCaller.h"

#include "game/ads/FacebookAdManagerInt.h"
#include "game/ads/FacebookadManagervideo.h"

namespace game {

void AdsCaller::IntAdsShow() {
  if (auto* ads = FacebookAdManagerInt::Instance().get()) ads->ShowInterstitial();
}

void AdsCaller::VdoAdsShow() {
  if (auto* video = FacebookadManagervideo::instance.value().get()) video->ShowRewardedVideo();
}

}  // namespace game
