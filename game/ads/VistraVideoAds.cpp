/*
 * Shows rewarded videos from the Vistra network through one component kept across scene loads.
 * Start runs wait, which registers the listener before initialising the service. ShowRewardedVideo
 * then needs an open gate and a ready placement, and the result comes back through
 * OnVistraAdsDidFinish.
 */
#include "game/ads/VistraVideoAds.h"

#include "game/ads/AdGate.h"
#include "game/ads/ServerDataManager.h"
#include "platform/ads/SimulatedNetwork.h"
#include "platform/ads/vistra/Advertisement.h"

namespace game {

void VistraVideoAds::Awake() {
  engine::DontDestroyOnLoad(&gameObject());
  if (_instance.value()) {
    // A later copy removes its whole object and returns, so _instance keeps naming the first one.
    engine::Destroy(&gameObject());
    return;
  }
  _instance = engine::Ref<VistraVideoAds>(this);
}

void VistraVideoAds::wait() {
  // Without a network neither step below runs; wait has to be called again to set the service up.
  if (!AdGate::NetworkReachable()) return;
  ads::vistra::Advertisement::AddListener(this);
  ads::vistra::Advertisement::Initialize(ServerDataManager::Instance->VistraAppID, testMode);
}

void VistraVideoAds::OnDestroy() {
  // wait handed the service a raw pointer to this component, so it must be withdrawn before the
  // component goes.
  ads::vistra::Advertisement::RemoveListener(this);
}

void VistraVideoAds::ShowRewardedVideo() {
  if (!AdGate::Open()) return;
  const std::string& placement = ServerDataManager::Instance->VistraVideoID;
  if (ads::vistra::Advertisement::IsReady(placement)) {
    ads::vistra::Advertisement::Show(placement);
  } else {
    engine::Log::Info("Rewarded video is not ready at the moment! Please try again later!");
  }
}

void VistraVideoAds::OnVistraAdsDidFinish(const std::string&, ads::vistra::ShowResult result) {
  if (result == ads::vistra::ShowResult::Failed)
    engine::Log::Warning("The ad did not finish due to an error.");
}

bool VistraVideoAds::SettleHeldAd(bool ready) {
  ads::SimulatedNetwork::Get().SetPlacementReady(ServerDataManager::Instance->VistraVideoID, ready);
  return true;
}

}  // namespace game
