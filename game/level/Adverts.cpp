/*
 * Forwards each advert request to the wrapper registered at that moment, looking it up anew on
 * every call and keeping no state here.
 */
#include "game/level/Adverts.h"

#include "game/ads/FacebookAdManagerInt.h"
#include "game/ads/FacebookadManagervideo.h"

namespace game {

void Adverts::RequestInterstitial() {
  if (engine::Ref<FacebookAdManagerInt> first = FacebookAdManagerInt::Instance()) {
    first->ShowInterstitial();
  }
}

void Adverts::RequestRewardedVideo() {
  if (engine::Ref<FacebookadManagervideo> first = FacebookadManagervideo::instance.value()) {
    first->ShowRewardedVideo();
  }
}

}  // namespace game
