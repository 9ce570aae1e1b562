#pragma once
// The show and request steps shared by the four AdMob SDK rewarded wrappers
// (links 3 to 6). Self holds the class-wide Instance; PicksAdx: one of Adxvdo1
// to Adxvdo5 per request, else AdmobVideoId1 always.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "game/ads/AdChain.h"
#include "game/ads/AdGate.h"
#include "game/ads/AdSlot.h"
#include "game/ads/Guarded.h"
#include "game/ads/ServerDataManager.h"
#include "game/ads/UnitPicker.h"
#include "platform/ads/SimulatedNetwork.h"
#include "platform/ads/admob/RewardedAd.h"
#include "platform/engine/Engine.h"

namespace game {

template <class Self, int Link, bool PicksAdx>
class AdmobRewarded : public engine::Component, public AdSlot {
 public:
  // The current ad object, replaced by each request; empty until the first.
  std::shared_ptr<ads::admob::RewardedAd> rewardedAd;

  void Awake() override { Self::Instance = engine::Ref<Self>(static_cast<Self*>(this)); }
  void Start() override { wait(); }

  // The request step. A failed load has no handler.
  void wait() {
    if (!AdGate::NetworkReachable()) return;
    const ServerDataManager& ids = *ServerDataManager::Instance.value();
    const std::string& unit =
        PicksAdx ? UnitPicker::PickOfFive(ids.Units(UnitList::AdxVideo)) : ids.AdmobVideoId1;
    rewardedAd = ads::admob::RewardedAd::Create(unit);
    rewardedAd->OnAdLoaded += Guarded(this, &AdmobRewarded::HandleRewardedAdLoaded);
    rewardedAd->OnAdOpening += Guarded(this, &AdmobRewarded::HandleRewardedAdOpening);
    rewardedAd->OnAdFailedToShow += Guarded(this, &AdmobRewarded::HandleRewardedAdFailedToShow);
    rewardedAd->OnUserEarnedReward += Guarded(this, &AdmobRewarded::HandleUserEarnedReward);
    rewardedAd->OnAdClosed += Guarded(this, &AdmobRewarded::HandleRewardedAdClosed);
    rewardedAd->LoadAd(ads::admob::AdRequest::Builder().Build());
  }

  // A wrapper with no ad object counts as not loaded.
  void ShowRewardAdd() {
    if (!AdGate::Open()) return;
    if (rewardedAd && rewardedAd->IsLoaded()) {
      rewardedAd->Show();
    } else {
      AdChain::ShowRewarded(Link + 1);
    }
    wait();
  }

  void HandleRewardedAdLoaded() { engine::Log::Info("HandleRewardedAdLoaded event received"); }
  void HandleRewardedAdOpening() { engine::Log::Info("HandleRewardedAdOpening event received"); }
  void HandleRewardedAdFailedToShow(std::string message) {
    engine::Log::Info("HandleRewardedAdFailedToShow event received with message: " + message);
  }
  // Only a log line: the game grants its rewards before it calls the chain.
  void HandleUserEarnedReward(ads::admob::Reward reward) {
    char amount[32];
#if __cpp_lib_to_chars >= 201611L
    const auto end = std::to_chars(amount, amount + sizeof amount, reward.Amount).ptr;
#else  // a library without floating-point to_chars (emscripten's): as many digits as it takes
    char* end = amount + std::snprintf(amount, sizeof amount, "%.17g", reward.Amount);
    for (int digits = 1; digits < 17; ++digits) {
      char shorter[32];
      const int n = std::snprintf(shorter, sizeof shorter, "%.*g", digits, reward.Amount);
      if (std::strtod(shorter, nullptr) == reward.Amount) {
        std::memcpy(amount, shorter, static_cast<std::size_t>(n));
        end = amount + n;
        break;
      }
    }
#endif
    engine::Log::Info("HandleRewardedAdRewarded event received for " + std::string(amount, end) +
                      " " + reward.Type);
  }
  void HandleRewardedAdClosed() {
    engine::Log::Info("HandleRewardedAdClosed event received");
    wait();
  }

  bool SettleHeldAd(bool ready) override {
    return rewardedAd && ads::SimulatedNetwork::Get().Settle(*rewardedAd, ready);
  }
  const ads::AdUnit* heldAd() const override { return rewardedAd.get(); }
};

}  // namespace game
