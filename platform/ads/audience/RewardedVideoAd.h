#pragma once
// The Audience Network SDK's rewarded video. Watched to its end, the server-side
// validation passes (did succeed) before the close; closed early, it fails (did
// fail). A video whose screen goes without a close reports activity destroyed.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/audience/RegisteredAd.h"

namespace ads::audience {

class RewardedVideoAd : public RegisteredAd {
 public:
  static std::shared_ptr<RewardedVideoAd> Create(std::string placementId);
  using RegisteredAd::RegisteredAd;

  std::function<void()> rewardedVideoAdDidLoad;
  std::function<void(const std::string&)> rewardedVideoAdDidFailWithError;
  std::function<void()> rewardedVideoAdWillLogImpression;
  std::function<void()> rewardedVideoAdDidClick;
  std::function<void()> rewardedVideoAdDidSucceed;
  std::function<void()> rewardedVideoAdDidFail;
  std::function<void()> rewardedVideoAdDidClose;
  std::function<void()> rewardedVideoAdActivityDestroyed;

  std::string kind() const override { return "rewarded video"; }

 protected:
  void OnLoadSettled(bool filled, const std::string& error) override;
  void OnOpened() override;
  void OnClosed(bool completed) override;
  void OnTornDown() override;
};

}  // namespace ads::audience
