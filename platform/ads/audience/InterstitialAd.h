/*
 * Lets the game assign a function for each event it cares about, which the overridden hooks call;
 * loading, showing and the owner check come from the registered base.
 */
#pragma once
// The Audience Network SDK's interstitial, with its callbacks as fields.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/audience/RegisteredAd.h"

namespace ads::audience {

class InterstitialAd : public RegisteredAd {
 public:
  static std::shared_ptr<InterstitialAd> Create(std::string placementId);
  using RegisteredAd::RegisteredAd;

  std::function<void()> interstitialAdDidLoad;
  std::function<void(const std::string&)> interstitialAdDidFailWithError;
  std::function<void()> interstitialAdWillLogImpression;
  std::function<void()> interstitialAdDidClick;
  std::function<void()> interstitialAdDidClose;

  std::string kind() const override { return "interstitial"; }

 protected:
  void OnLoadSettled(bool filled, const std::string& error) override;
  void OnOpened() override;
  void OnClosed(bool completed) override;
  // There is no separate callback for a screen that goes without a close, so it is told as a
  // close; OnClosed does not read the false.
  void OnTornDown() override { OnClosed(false); }
};

}  // namespace ads::audience
