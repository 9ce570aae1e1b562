/*
 * Passes loading, showing and destroying on to the simulated network and turns its hooks back into
 * SDK events; a destroyed ad neither loads nor counts as loaded.
 */
#include "platform/ads/admob/InterstitialAd.h"

#include "platform/ads/SimulatedNetwork.h"

namespace ads::admob {

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string adUnitId) {
  return std::make_shared<InterstitialAd>(std::move(adUnitId));
}

// The text is copied into the base: argument order is unspecified, and a move could empty it
// before the service is read.
InterstitialAd::InterstitialAd(std::string adUnitId)
    : AdUnit(ServiceOfAdmobUnit(adUnitId), adUnitId) {}

void InterstitialAd::LoadAd(const AdRequest&) {
  if (!disposed()) SimulatedNetwork::Get().StartLoad(shared_from_this());
}

bool InterstitialAd::IsLoaded() const {
  return !disposed() && state() == AdState::Ready;
}

void InterstitialAd::Show() {
  // A refusal because another advert is on screen is dropped, with no event to tell the game.
  if (IsLoaded()) SimulatedNetwork::Get().Show(shared_from_this());
}

void InterstitialAd::Destroy() {
  SimulatedNetwork::Get().Dispose(*this);
}

void InterstitialAd::OnLoadSettled(bool filled, const std::string& error) {
  if (filled) {
    OnAdLoaded.Raise();
  } else {
    OnAdFailedToLoad.Raise(error);
  }
}

}  // namespace ads::admob
