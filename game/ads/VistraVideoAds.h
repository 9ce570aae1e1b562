#pragma once
#include "game/ads/AdSlot.h"
#include "platform/ads/vistra/Listener.h"
#include "platform/engine/Engine.h"

namespace game {

// Link 7, the end of the rewarded-video chain: the Vistra network, app
// VistraAppID, placement VistraVideoID. It listens to the network for the
// outcome of its videos, which only ever gives a log line.
class VistraVideoAds : public engine::Component, public AdSlot, public ads::vistra::Listener {
  ENGINE_COMPONENT(VistraVideoAds)
 public:
  static inline engine::RunStatic<engine::Ref<VistraVideoAds>> _instance{};
  static engine::Ref<VistraVideoAds> Instance() { return _instance.value(); }

  // Passed to the service when it is initialised.
  bool testMode = false;

  void Awake() override;
  void Start() override { wait(); }
  void OnDestroy() override;
  void wait();
  void ShowRewardedVideo();
  bool SettleHeldAd(bool ready) override;
  const ads::AdUnit* heldAd() const override { return nullptr; }

  void OnVistraAdsReady(const std::string&) override {}
  void OnVistraAdsDidError(const std::string&) override {}
  void OnVistraAdsDidStart(const std::string&) override {}
  void OnVistraAdsDidFinish(const std::string& placementId,
                            ads::vistra::ShowResult result) override;

  ENGINE_FIELDS(testMode)
  ENGINE_HANDLERS(ShowRewardedVideo, wait)
  ENGINE_STATICS(_instance)
};

}  // namespace game
