#pragma once
// Links 3 to 6 of the rewarded-video chain, all through the AdMob SDK: AdmobVdo
// and AdmobVdo1 always request AdmobVideoId1, Adxvdo and Adxvdo1 pick from
// Adxvdo1 to Adxvdo5.
#include "game/ads/AdmobRewarded.h"

namespace game {

class AdmobVdo : public AdmobRewarded<AdmobVdo, 3, false> {
  ENGINE_COMPONENT(AdmobVdo)
 public:
  // The most recently created wrapper.
  static inline engine::RunStatic<engine::Ref<AdmobVdo>> Instance{};

  ENGINE_HANDLERS(ShowRewardAdd, wait)
  ENGINE_STATICS(Instance)
};

class AdmobVdo1 : public AdmobRewarded<AdmobVdo1, 4, false> {
  ENGINE_COMPONENT(AdmobVdo1)
 public:
  // The most recently created wrapper.
  static inline engine::RunStatic<engine::Ref<AdmobVdo1>> Instance{};

  ENGINE_HANDLERS(ShowRewardAdd, wait)
  ENGINE_STATICS(Instance)
};

class Adxvdo : public AdmobRewarded<Adxvdo, 5, true> {
  ENGINE_COMPONENT(Adxvdo)
 public:
  // The most recently created wrapper.
  static inline engine::RunStatic<engine::Ref<Adxvdo>> Instance{};

  ENGINE_HANDLERS(ShowRewardAdd, wait)
  ENGINE_STATICS(Instance)
};

class Adxvdo1 : public AdmobRewarded<Adxvdo1, 6, true> {
  ENGINE_COMPONENT(Adxvdo1)
 public:
  // The most recently created wrapper.
  static inline engine::RunStatic<engine::Ref<Adxvdo1>> Instance{};

  ENGINE_HANDLERS(ShowRewardAdd, wait)
  ENGINE_STATICS(Instance)
};

}  // namespace game
