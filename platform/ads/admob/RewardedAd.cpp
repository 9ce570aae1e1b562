/*
 * Drives a rewarded ad through the simulated network, which calls the hooks back to raise the SDK
 * events. A refused show is the exception: this class queues that event itself.
 */
#include "platform/ads/admob/RewardedAd.h"

#include "platform/ads/SimulatedNetwork.h"

namespace ads::admob {

std::shared_ptr<RewardedAd> RewardedAd::Create(std::string adUnitId) {
  return std::make_shared<RewardedAd>(std::move(adUnitId));
}

// (Copied, not moved: the service is read from the same text.)
RewardedAd::RewardedAd(std::string adUnitId) : AdUnit(ServiceOfAdmobUnit(adUnitId), adUnitId) {}

void RewardedAd::LoadAd(const AdRequest&) {
  if (!disposed()) SimulatedNetwork::Get().StartLoad(shared_from_this());
}

bool RewardedAd::IsLoaded() const {
  return !disposed() && state() == AdState::Ready;
}

void RewardedAd::Show() {
  if (disposed()) return;
  SimulatedNetwork& network = SimulatedNetwork::Get();
  // The network is asked only when the ad is loaded, so a null refusal means the show was
  // accepted, and a refusal of a loaded ad is reported as kBusy.
  const char* refusal = !IsLoaded()                        ? kNotReady
                        : network.Show(shared_from_this()) ? nullptr
                                                           : kBusy;
  if (!refusal) return;
  // The queued event holds a weak pointer, so it does not keep the ad alive, and an ad destroyed
  // before the event runs hears nothing.
  std::weak_ptr<RewardedAd> self = std::static_pointer_cast<RewardedAd>(shared_from_this());
  network.Post([self, refusal] {
    if (auto ad = self.lock(); ad && !ad->disposed()) ad->OnAdFailedToShow.Raise(refusal);
  });
}

void RewardedAd::Destroy() {
  SimulatedNetwork::Get().Dispose(*this);
}

void RewardedAd::OnLoadSettled(bool filled, const std::string& error) {
  if (filled) {
    OnAdLoaded.Raise();
  } else {
    OnAdFailedToLoad.Raise(error);
  }
}

void RewardedAd::OnClosed(bool completed) {
  if (completed) OnUserEarnedReward.Raise(SimulatedReward());
  OnAdClosed.Raise();
}

}  // namespace ads::admob
