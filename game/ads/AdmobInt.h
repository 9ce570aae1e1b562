/*
 * Defines four wrappers that differ only in their template arguments and their registered object;
 * loading and showing are inherited. The base's Awake registers the first object of a class in
 * _instance and destroys a later one while that is set.
 */
#pragma once
// Links 3 to 6 of the interstitial chain, all through the AdMob SDK: AdmobInt
// and AdmobInt1 pick from AdmobIntId1 to AdmobIntId5, Adxint and Adxint1 from
// AdxInt1 to AdxInt5.
#include "game/ads/AdmobInterstitial.h"

namespace game {

// The number must match the wrapper's place in AdChain: with no loaded ad, link 3 calls link 4,
// AdmobInt1.
class AdmobInt : public AdmobInterstitial<AdmobInt, 3, UnitList::AdmobInterstitial> {
  ENGINE_COMPONENT(AdmobInt)
 public:
  // Each class needs its own static; with a shared one, the first wrapper to wake would make the
  // others destroy themselves.
  static inline engine::RunStatic<engine::Ref<AdmobInt>> _instance{};
  static engine::Ref<AdmobInt> Instance() { return _instance.value(); }

  ENGINE_HANDLERS(ShowAd, RequestInterstitial, wait)
  ENGINE_STATICS(_instance)
};

class AdmobInt1 : public AdmobInterstitial<AdmobInt1, 4, UnitList::AdmobInterstitial> {
  ENGINE_COMPONENT(AdmobInt1)
 public:
  static inline engine::RunStatic<engine::Ref<AdmobInt1>> _instance{};
  static engine::Ref<AdmobInt1> Instance() { return _instance.value(); }

  ENGINE_HANDLERS(ShowAd, RequestInterstitial, wait)
  ENGINE_STATICS(_instance)
};

class Adxint : public AdmobInterstitial<Adxint, 5, UnitList::AdxInterstitial> {
  ENGINE_COMPONENT(Adxint)
 public:
  static inline engine::RunStatic<engine::Ref<Adxint>> _instance{};
  static engine::Ref<Adxint> Instance() { return _instance.value(); }

  ENGINE_HANDLERS(ShowAd, RequestInterstitial, wait)
  ENGINE_STATICS(_instance)
};

// As link 6, it passes a call on to link 7, VistraIntAds.
class Adxint1 : public AdmobInterstitial<Adxint1, 6, UnitList::AdxInterstitial> {
  ENGINE_COMPONENT(Adxint1)
 public:
  static inline engine::RunStatic<engine::Ref<Adxint1>> _instance{};
  static engine::Ref<Adxint1> Instance() { return _instance.value(); }

  ENGINE_HANDLERS(ShowAd, RequestInterstitial, wait)
  ENGINE_STATICS(_instance)
};

}  // namespace game
