/*
 * Turns a link number into a call on the wrapper registered for it, through one table for each
 * chain. The tables only start a link; going further is up to the wrapper, which calls back in
 * with the next number when it has no ad to show.
 */
#include "game/ads/AdChain.h"

#include "game/ads/AdmobInt.h"
#include "game/ads/AdmobVdo.h"
#include "game/ads/FacebookAdManagerInt.h"
#include "game/ads/FacebookadManagervideo.h"
#include "game/ads/VistraIntAds.h"
#include "game/ads/VistraVideoAds.h"

namespace game {
namespace {

// Each runs the show step of the link's registered wrapper, if it is alive.
using Link = void (*)();

// Entry 0 is link 1. A missing entry would still compile but leave a null pointer to be called, so
// a change of kLinks needs both tables filled. Each function looks up its wrapper at the time of
// the call.
constexpr Link kInterstitials[AdChain::kLinks] = {
    [] {
      if (auto* w = FacebookAdManagerInt::Instance().get()) w->ShowInterstitial();
    },
    [] {
      if (auto* w = FacebookAdManagerInt1::Instance().get()) w->ShowInterstitial();
    },
    [] {
      if (auto* w = AdmobInt::Instance().get()) w->ShowAd();
    },
    [] {
      if (auto* w = AdmobInt1::Instance().get()) w->ShowAd();
    },
    [] {
      if (auto* w = Adxint::Instance().get()) w->ShowAd();
    },
    [] {
      if (auto* w = Adxint1::Instance().get()) w->ShowAd();
    },
    [] {
      if (auto* w = VistraIntAds::Instance().get()) w->ShowInterstitialAd();
    },
};

constexpr Link kRewarded[AdChain::kLinks] = {
    [] {
      if (auto* w = FacebookadManagervideo::instance.value().get()) w->ShowRewardedVideo();
    },
    [] {
      if (auto* w = FacebookadManagervideo1::instance.value().get()) w->ShowRewardedVideo();
    },
    [] {
      if (auto* w = AdmobVdo::Instance.value().get()) w->ShowRewardAdd();
    },
    [] {
      if (auto* w = AdmobVdo1::Instance.value().get()) w->ShowRewardAdd();
    },
    [] {
      if (auto* w = Adxvdo::Instance.value().get()) w->ShowRewardAdd();
    },
    [] {
      if (auto* w = Adxvdo1::Instance.value().get()) w->ShowRewardAdd();
    },
    [] {
      if (auto* w = VistraVideoAds::Instance().get()) w->ShowRewardedVideo();
    },
};

}  // namespace

// Link 3 runs entry 2, AdmobInt; 0 and 8 do nothing, so the last link may pass the call on like
// the others.
void AdChain::ShowInterstitial(int link) {
  if (link >= 1 && link <= kLinks) kInterstitials[link - 1]();
}

void AdChain::ShowRewarded(int link) {
  if (link >= 1 && link <= kLinks) kRewarded[link - 1]();
}

}  // namespace game
