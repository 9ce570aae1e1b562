/*
 * Shows interstitials by placement name, holding no ad object. wait() initializes the service when
 * the network is reachable; ShowInterstitialAd() then shows the placement if it is ready.
 */
#include "game/ads/VistraIntAds.h"

#include "game/ads/AdGate.h"
#include "game/ads/ServerDataManager.h"
#include "platform/ads/SimulatedNetwork.h"
#include "platform/ads/vistra/Advertisement.h"

namespace game {

void VistraIntAds::Awake() {
  engine::DontDestroyOnLoad(&gameObject());
  if (_instance.value()) {
    // The first wrapper stays registered; a later one removes its whole object.
    engine::Destroy(&gameObject());
    return;
  }
  _instance = engine::Ref<VistraIntAds>(this);
}

void VistraIntAds::wait() {
  if (AdGate::NetworkReachable()) {
    ads::vistra::Advertisement::Initialize(ServerDataManager::Instance->VistraAppID, testMode);
  }
}

void VistraIntAds::ShowInterstitialAd() {
  if (!AdGate::Open()) return;
  const std::string& placement = ServerDataManager::Instance->VistraIntID;
  if (ads::vistra::Advertisement::IsReady(placement)) {
    engine::Log::Info("Vistra Int Show");
    ads::vistra::Advertisement::Show(placement);
  } else {
    // The attempt ends here, with no other link asked.
    engine::Log::Info("Interstitial ad not ready at the moment! Please try again later!");
  }
}

bool VistraIntAds::SettleHeldAd(bool ready) {
  ads::SimulatedNetwork::Get().SetPlacementReady(ServerDataManager::Instance->VistraIntID, ready);
  // Readiness is set on the placement, so no held ad is needed to succeed.
  return true;
}

}  // namespace game
