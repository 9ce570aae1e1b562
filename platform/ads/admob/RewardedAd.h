#pragma once
// The AdMob SDK's rewarded ad. A video watched to its end earns the reward
// (an event before the close); one closed early does not.
#include <memory>
#include <string>

#include "platform/ads/AdUnit.h"
#include "platform/ads/admob/AdRequest.h"
#include "platform/ads/admob/Event.h"

namespace ads::admob {

class RewardedAd : public AdUnit {
 public:
  static constexpr const char* kNotReady = "The ad is not ready to be shown.";
  static constexpr const char* kBusy = "Another ad is being shown.";

  static std::shared_ptr<RewardedAd> Create(std::string adUnitId);
  explicit RewardedAd(std::string adUnitId);

  Event<> OnAdLoaded;
  Event<std::string> OnAdFailedToLoad;
  Event<> OnAdOpening;
  Event<std::string> OnAdFailedToShow;
  Event<Reward> OnUserEarnedReward;
  Event<> OnAdClosed;

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const;
  // Not loaded, or another advert on screen: OnAdFailedToShow follows.
  void Show();
  void Destroy();
  std::string kind() const override { return "rewarded video"; }
  // What the simulated service pays for a video watched to its end.
  static Reward SimulatedReward() { return {"coins", 10}; }

 protected:
  void OnLoadSettled(bool filled, const std::string& error) override;
  void OnOpened() override { OnAdOpening.Raise(); }
  void OnClosed(bool completed) override;
  void OnTornDown() override { OnAdClosed.Raise(); }
};

}  // namespace ads::admob
