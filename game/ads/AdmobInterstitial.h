#pragma once
// The show and request steps shared by the four AdMob SDK interstitial wrappers
// (links 3 to 6). Self holds the class-wide _instance; Link is the wrapper's
// place in the chain; Units the five-unit list it picks from.
#include <memory>

#include "game/ads/AdChain.h"
#include "game/ads/AdGate.h"
#include "game/ads/AdSlot.h"
#include "game/ads/Guarded.h"
#include "game/ads/ServerDataManager.h"
#include "game/ads/UnitPicker.h"
#include "platform/ads/SimulatedNetwork.h"
#include "platform/ads/admob/InterstitialAd.h"
#include "platform/engine/Engine.h"

namespace game {

template <class Self, int Link, UnitList Units>
class AdmobInterstitial : public engine::Component, public AdSlot {
 public:
  // The current ad object, replaced by each request; empty until the first.
  std::shared_ptr<ads::admob::InterstitialAd> interstitial;

  void Awake() override {
    engine::DontDestroyOnLoad(&gameObject());
    if (Self::_instance.value()) {
      engine::Destroy(&gameObject());
      return;
    }
    Self::_instance = engine::Ref<Self>(static_cast<Self*>(this));
  }
  void Start() override { wait(); }

  // No later retry: the next request comes with the first show attempt.
  void wait() {
    if (AdGate::NetworkReachable()) RequestInterstitial();
  }

  // Does not test the network; its callers do.
  void RequestInterstitial() {
    const std::string& unit = UnitPicker::PickOfFive(ServerDataManager::Instance->Units(Units));
    engine::Log::Info(unit);
    interstitial = ads::admob::InterstitialAd::Create(unit);
    interstitial->OnAdLoaded += Guarded(this, &AdmobInterstitial::HandleAdLoaded);
    interstitial->OnAdFailedToLoad += Guarded(this, &AdmobInterstitial::HandleAdFailedToLoad);
    interstitial->OnAdOpening += Guarded(this, &AdmobInterstitial::HandleAdOpened);
    interstitial->OnAdClosed += Guarded(this, &AdmobInterstitial::HandleAdClosed);
    interstitial->LoadAd(ads::admob::AdRequest::Builder().Build());
  }

  // A wrapper with no ad object counts as not loaded: it passes the call on
  // and refills itself.
  void ShowAd() {
    if (!AdGate::Open()) return;
    if (interstitial && interstitial->IsLoaded()) {
      engine::Log::Info("Admob Int Show");
      interstitial->Show();
      RequestInterstitial();
    } else {
      AdChain::ShowInterstitial(Link + 1);
      RequestInterstitial();
      engine::Log::Info("Admob Faild Ironsource Call");
    }
  }

  void HandleAdLoaded() { engine::Log::Info("HandleAdLoaded event received"); }
  void HandleAdFailedToLoad(std::string) { engine::Log::Info("faild to Load"); }
  void HandleAdOpened() { engine::Log::Info("HandleAdOpened event received"); }
  void HandleAdClosed() {
    engine::Log::Info("HandleAdClosed event received");
    RequestInterstitial();
  }

  bool SettleHeldAd(bool ready) override {
    return interstitial && ads::SimulatedNetwork::Get().Settle(*interstitial, ready);
  }
  const ads::AdUnit* heldAd() const override { return interstitial.get(); }
};

}  // namespace game
