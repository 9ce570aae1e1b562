#pragma once
// Links 1 and 2 of the rewarded-video chain (Audience Network, placement FBVdo).
// FacebookadManagervideo is the one entry point every video advert of the game
// goes through: FacebookadManagervideo::instance->ShowRewardedVideo().
#include "game/ads/AudienceRewarded.h"

namespace game {

class FacebookadManagervideo : public AudienceRewarded<FacebookadManagervideo, 1> {
  ENGINE_COMPONENT(FacebookadManagervideo)
 public:
  // The most recently created wrapper.
  static inline engine::RunStatic<engine::Ref<FacebookadManagervideo>> instance{};

  // Set by the load callback of any ad this wrapper created, cleared when it shows.
  bool isLoaded = false;
  // Set by the close callback, cleared by the load callback.
  bool didClose = false;

  ENGINE_FIELDS(isLoaded, didClose)
  ENGINE_HANDLERS(ShowRewardedVideo, LoadRewardedVideo, wait)
  ENGINE_STATICS(instance)
};

class FacebookadManagervideo1 : public AudienceRewarded<FacebookadManagervideo1, 2> {
  ENGINE_COMPONENT(FacebookadManagervideo1)
 public:
  static inline engine::RunStatic<engine::Ref<FacebookadManagervideo1>> instance{};

  bool isLoaded = false;
  bool didClose = false;

  ENGINE_FIELDS(isLoaded, didClose)
  ENGINE_HANDLERS(ShowRewardedVideo, LoadRewardedVideo, wait)
  ENGINE_STATICS(instance)
};

}  // namespace game
