#pragma once
// The show and request steps shared by the two Audience Network interstitial
// wrappers (links 1 and 2). Self holds the class-wide _instance and the isLoaded
// field; Link is the wrapper's place in the chain.
#include <memory>

#include "game/ads/AdChain.h"
#include "game/ads/AdGate.h"
#include "game/ads/AdSettings.h"
#include "game/ads/AdSlot.h"
#include "game/ads/ServerDataManager.h"
#include "platform/ads/SimulatedNetwork.h"
#include "platform/ads/audience/AdSettings.h"
#include "platform/ads/audience/InterstitialAd.h"
#include "platform/engine/Engine.h"

namespace game {

template <class Self, int Link>
class AudienceInterstitial : public engine::Component, public AdSlot {
 public:
  // The current ad object, replaced by each request.
  std::shared_ptr<ads::audience::InterstitialAd> interstitialAd;

  // Survives scene loads; a later wrapper of the class removes its own object.
  void Awake() override {
    engine::DontDestroyOnLoad(&gameObject());
    if (Self::_instance.value()) {
      engine::Destroy(&gameObject());
      return;
    }
    Self::_instance = engine::Ref<Self>(&self());
  }
  void Start() override { wait(); }

  void wait() {
    ads::audience::AdSettings::AddTestDevice(AdSettings::audienceTestDevice);
    RequestInterstitiale();
  }

  void RequestInterstitiale() {
    if (!AdGate::NetworkReachable()) return;
    auto ad = ads::audience::InterstitialAd::Create(ServerDataManager::Instance->FBInt);
    interstitialAd = ad;
    ad->RegisterGameObject(gameObject());
    engine::Ref<Self> wrapper(&self());
    ad->interstitialAdDidLoad = [wrapper] {
      engine::Log::Info("Quev+ Interstitial ad loaded.");
      if (wrapper) wrapper->isLoaded = true;
    };
    ad->interstitialAdDidFailWithError = [](const std::string& error) {
      engine::Log::Info("Quev+ Interstitial ad failed to load with error: " + error);
    };
    // Only the ad that closed is disposed, never the fresh one requested after showing.
    std::weak_ptr<ads::audience::InterstitialAd> closing = ad;
    ad->interstitialAdDidClose = [closing] {
      engine::Log::Info("Quev+ Interstitial ad did close.");
      if (auto closed = closing.lock()) closed->Dispose();
    };
    ad->LoadAd();
  }

  void ShowInterstitial() {
    if (!AdGate::Open()) return;
    if (self().isLoaded) {
      engine::Log::Info("FB ads Show");
      self().isLoaded = false;
      if (interstitialAd) interstitialAd->Show();
    } else {
      AdChain::ShowInterstitial(Link + 1);
      engine::Log::Info("Request Ads");
    }
    RequestInterstitiale();
  }

  bool SettleHeldAd(bool ready) override {
    return interstitialAd && ads::SimulatedNetwork::Get().Settle(*interstitialAd, ready);
  }
  const ads::AdUnit* heldAd() const override { return interstitialAd.get(); }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace game
