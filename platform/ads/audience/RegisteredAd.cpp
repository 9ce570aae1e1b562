/*
 * Ties an ad to a scene object and forwards loading, showing and disposal to the network. Loading
 * and validity do not ask for an owner, so an ad that was never registered can fill and be shown
 * while its callbacks stay silent.
 */
#include "platform/ads/audience/RegisteredAd.h"

#include "platform/ads/SimulatedNetwork.h"

namespace ads::audience {

RegisteredAd::RegisteredAd(std::string placementId)
    : AdUnit(Service::Audience, std::move(placementId)) {}

void RegisteredAd::RegisterGameObject(engine::GameObject& object) {
  owner_ = engine::Ref<engine::GameObject>(&object);
  SimulatedNetwork::Get().Hold(shared_from_this(), owner_);
}

void RegisteredAd::LoadAd() {
  if (!disposed()) SimulatedNetwork::Get().StartLoad(shared_from_this());
}

bool RegisteredAd::IsValid() const {
  return !disposed() && state() == AdState::Ready;
}

bool RegisteredAd::Show() {
  // Validity is tested first, so the network is not asked to show a disposed or unfilled ad.
  return IsValid() && SimulatedNetwork::Get().Show(shared_from_this());
}

void RegisteredAd::Dispose() {
  SimulatedNetwork::Get().Dispose(*this);
}

}  // namespace ads::audience
