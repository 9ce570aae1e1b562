#pragma once

namespace game {

// The level scene's way into the two advert chains. A handler asks and never learns the outcome;
// with no live wrapper registered (a scene without the chains) the request is skipped.
class Adverts {
 public:
  // A full-screen advert through the interstitial chain.
  static void RequestInterstitial();
  // A video advert through the rewarded-video chain.
  static void RequestRewardedVideo();
};

}  // namespace game
