#pragma once
// Links 1 and 2 of the interstitial chain (Audience Network, placement FBInt).
// FacebookAdManagerInt is the one entry point every full-screen advert of the
// game goes through: FacebookAdManagerInt::Instance()->ShowInterstitial().
#include "game/ads/AudienceInterstitial.h"

namespace game {

class FacebookAdManagerInt : public AudienceInterstitial<FacebookAdManagerInt, 1> {
  ENGINE_COMPONENT(FacebookAdManagerInt)
 public:
  // The registered live wrapper.
  static inline engine::RunStatic<engine::Ref<FacebookAdManagerInt>> _instance{};
  static engine::Ref<FacebookAdManagerInt> Instance() { return _instance.value(); }

  // Set by the load callback of any ad this wrapper created, cleared when it shows.
  bool isLoaded = false;

  ENGINE_FIELDS(isLoaded)
  ENGINE_HANDLERS(ShowInterstitial, RequestInterstitiale, wait)
  ENGINE_STATICS(_instance)
};

class FacebookAdManagerInt1 : public AudienceInterstitial<FacebookAdManagerInt1, 2> {
  ENGINE_COMPONENT(FacebookAdManagerInt1)
 public:
  static inline engine::RunStatic<engine::Ref<FacebookAdManagerInt1>> _instance{};
  static engine::Ref<FacebookAdManagerInt1> Instance() { return _instance.value(); }

  bool isLoaded = false;

  ENGINE_FIELDS(isLoaded)
  ENGINE_HANDLERS(ShowInterstitial, RequestInterstitiale, wait)
  ENGINE_STATICS(_instance)
};

}  // namespace game
