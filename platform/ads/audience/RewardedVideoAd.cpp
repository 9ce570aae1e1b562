/*
 * Reports a rewarded video through optional callbacks, held back once the ad is disposed or its
 * scene object is gone. A close gives two in a row, the outcome and then the close, while a
 * torn-down screen gives one and no outcome.
 */
#include "platform/ads/audience/RewardedVideoAd.h"

namespace ads::audience {
namespace {

template <class F, class... A>
void Call(const F& f, A&&... args) {
  if (f) f(std::forward<A>(args)...);
}

}  // namespace

std::shared_ptr<RewardedVideoAd> RewardedVideoAd::Create(std::string placementId) {
  return std::make_shared<RewardedVideoAd>(std::move(placementId));
}

void RewardedVideoAd::OnLoadSettled(bool filled, const std::string& error) {
  if (!Deliverable()) return;
  if (filled) {
    Call(rewardedVideoAdDidLoad);
  } else {
    Call(rewardedVideoAdDidFailWithError, error);
  }
}

void RewardedVideoAd::OnOpened() {
  if (Deliverable()) Call(rewardedVideoAdWillLogImpression);
}

void RewardedVideoAd::OnClosed(bool completed) {
  if (!Deliverable()) return;
  // With completed true this calls did succeed, with false did fail; either may be unset.
  Call(completed ? rewardedVideoAdDidSucceed : rewardedVideoAdDidFail);
  // The close callback may dispose this very ad.
  if (Deliverable()) Call(rewardedVideoAdDidClose);
}

void RewardedVideoAd::OnTornDown() {
  if (Deliverable()) Call(rewardedVideoAdActivityDestroyed);
}

}  // namespace ads::audience
