#pragma once
// The AdMob SDK's interstitial: made for one ad unit (an AdMob unit, or an AdX
// unit starting with '/'), loaded with a request, asked whether it is loaded,
// shown. Its events reach the main thread through the simulated network.
#include <memory>
#include <string>

#include "platform/ads/AdUnit.h"
#include "platform/ads/admob/AdRequest.h"
#include "platform/ads/admob/Event.h"

namespace ads::admob {

class InterstitialAd : public AdUnit {
 public:
  // Ad objects live in shared_ptrs: the network keeps one while it loads or shows.
  static std::shared_ptr<InterstitialAd> Create(std::string adUnitId);
  explicit InterstitialAd(std::string adUnitId);

  Event<> OnAdLoaded;
  Event<std::string> OnAdFailedToLoad;
  Event<> OnAdOpening;
  Event<> OnAdClosed;

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const;
  // Nothing happens unless it is loaded.
  void Show();
  // No event follows.
  void Destroy();
  std::string kind() const override { return "interstitial"; }

 protected:
  void OnLoadSettled(bool filled, const std::string& error) override;
  void OnOpened() override { OnAdOpening.Raise(); }
  void OnClosed(bool) override { OnAdClosed.Raise(); }
  void OnTornDown() override { OnAdClosed.Raise(); }
};

}  // namespace ads::admob
