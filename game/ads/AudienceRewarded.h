/*
 * Keeps a rewarded video requested ahead of need. A load callback sets isLoaded, a show uses it
 * up, and a show attempt that passes the gate ends by requesting a replacement. When nothing is
 * loaded, the attempt goes to the next link through AdChain first. The callbacks hold the wrapper
 * by Ref and the ad by weak pointer, so they can outlast either.
 */
#pragma once
// The show and request steps shared by the two Audience Network rewarded-video
// wrappers (links 1 and 2). Self holds the class-wide instance and the isLoaded
// and didClose fields. These wrappers register themselves when created and
// nothing more: the object that carries them decides how long they live.
#include <memory>

#include "game/ads/AdChain.h"
#include "game/ads/AdGate.h"
#include "game/ads/AdSlot.h"
#include "game/ads/ServerDataManager.h"
#include "platform/ads/SimulatedNetwork.h"
#include "platform/ads/audience/RewardedVideoAd.h"
#include "platform/engine/Engine.h"

namespace game {

template <class Self, int Link>
class AudienceRewarded : public engine::Component, public AdSlot {
 public:
  // The current ad object, replaced by each request.
  std::shared_ptr<ads::audience::RewardedVideoAd> rewardedVideoAd;

  void Awake() override { Self::instance = engine::Ref<Self>(&self()); }
  void Start() override { LoadRewardedVideo(); }
  void wait() { LoadRewardedVideo(); }
  void OnDestroy() override {
    if (rewardedVideoAd) rewardedVideoAd->Dispose();
    engine::Log::Info("RewardedVideoAdTest was destroyed!");
  }

  void LoadRewardedVideo() {
    // Offline, the held ad and isLoaded stay as they are and no retry is scheduled; the next
    // request comes from a later show attempt or wait().
    if (!AdGate::NetworkReachable()) return;
    engine::Log::Info("Loading rewardedVideo ad...");
    auto ad = ads::audience::RewardedVideoAd::Create(ServerDataManager::Instance->FBVdo);
    rewardedVideoAd = ad;
    ad->RegisterGameObject(gameObject());
    engine::Ref<Self> wrapper(&self());
    // The ad stores these callbacks, so capturing the shared_ptr itself would make the ad own
    // itself and never be freed.
    std::weak_ptr<ads::audience::RewardedVideoAd> own = ad;
    ad->rewardedVideoAdDidLoad = [wrapper, own] {
      engine::Log::Info("RewardedVideo ad loaded.");
      if (wrapper) {
        wrapper->isLoaded = true;
        wrapper->didClose = false;
      }
      auto loaded = own.lock();
      engine::Log::Info(std::string("Ad loaded and is ") +
                        (loaded && loaded->IsValid() ? "valid" : "invalid") +
                        ". Click show to present!");
    };
    // A failure leaves isLoaded unchanged and starts no new request.
    ad->rewardedVideoAdDidFailWithError = [](const std::string& error) {
      engine::Log::Info("RewardedVideo ad failed to load with error: " + error);
      engine::Log::Info("RewardedVideo ad failed to load. Check console for details.");
    };
    ad->rewardedVideoAdWillLogImpression = [] {
      engine::Log::Info("RewardedVideo ad logged impression.");
    };
    ad->rewardedVideoAdDidClick = [] { engine::Log::Info("RewardedVideo ad clicked."); };
    ad->rewardedVideoAdDidSucceed = [] {
      engine::Log::Info("Rewarded video ad validated by server");
    };
    ad->rewardedVideoAdDidFail = [] {
      engine::Log::Info("Rewarded video ad not validated, or no response from server");
    };
    // Only the ad that closed is disposed, never the fresh one requested after showing.
    ad->rewardedVideoAdDidClose = [wrapper, own] {
      engine::Log::Info("Rewarded video ad did close.");
      if (wrapper) wrapper->didClose = true;
      if (auto closed = own.lock()) closed->Dispose();
    };
    ad->rewardedVideoAdActivityDestroyed = [wrapper] {
      // didClose is true when the close callback came first, and then nothing is logged. This
      // branch only logs; no reward is granted or withdrawn here.
      if (wrapper && !wrapper->didClose) {
        engine::Log::Info("Rewarded video activity destroyed without being closed first.");
        engine::Log::Info("Game should resume. User should not get a reward.");
      }
    };
    ad->LoadAd();
  }

  void ShowRewardedVideo() {
    if (!AdGate::Open()) return;
    if (self().isLoaded) {
      engine::Log::Info("FB Video Show");
      if (rewardedVideoAd) rewardedVideoAd->Show();
      // Cleared before the new request, so a load callback from the new ad, however early, is not
      // overwritten.
      self().isLoaded = false;
      LoadRewardedVideo();
    } else {
      // Link 1 asks link 2, and link 2 asks link 3, the first AdMob wrapper.
      AdChain::ShowRewarded(Link + 1);
      engine::Log::Info("FB Video Request");
      LoadRewardedVideo();
      engine::Log::Info("Ad not loaded. Click load to request an ad.");
    }
  }

  // False until a first request has created an ad.
  bool SettleHeldAd(bool ready) override {
    return rewardedVideoAd && ads::SimulatedNetwork::Get().Settle(*rewardedVideoAd, ready);
  }
  const ads::AdUnit* heldAd() const override { return rewardedVideoAd.get(); }

 private:
  // Needs Self to be the class deriving from this template; it reaches isLoaded and didClose,
  // which Self declares.
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace game
