#pragma once
#include "game/ads/AdSlot.h"
#include "platform/engine/Engine.h"

namespace game {

// Link 7, the end of the interstitial chain: the Vistra network, app
// VistraAppID, placement VistraIntID. The service readies the placement itself.
class VistraIntAds : public engine::Component, public AdSlot {
  ENGINE_COMPONENT(VistraIntAds)
 public:
  static inline engine::RunStatic<engine::Ref<VistraIntAds>> _instance{};
  static engine::Ref<VistraIntAds> Instance() { return _instance.value(); }

  // Passed to the service when it is initialised.
  bool testMode = false;

  void Awake() override;
  void Start() override { wait(); }
  void wait();
  void ShowInterstitialAd();
  bool SettleHeldAd(bool ready) override;
  const ads::AdUnit* heldAd() const override { return nullptr; }

  ENGINE_FIELDS(testMode)
  ENGINE_HANDLERS(ShowInterstitialAd, wait)
  ENGINE_STATICS(_instance)
};

}  // namespace game
