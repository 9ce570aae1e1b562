/*
 * Turns the network's hooks into calls of the callback fields, made only while the ad is
 * undisposed and its registered scene object lives.
 */
#include "platform/ads/audience/InterstitialAd.h"

namespace ads::audience {
namespace {

template <class F, class... A>
void Call(const F& f, A&&... args) {
  // An unset callback is skipped, since calling an empty std::function would throw.
  if (f) f(std::forward<A>(args)...);
}

}  // namespace

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string placementId) {
  return std::make_shared<InterstitialAd>(std::move(placementId));
}

void InterstitialAd::OnLoadSettled(bool filled, const std::string& error) {
  if (!Deliverable()) return;
  if (filled) {
    Call(interstitialAdDidLoad);
  } else {
    Call(interstitialAdDidFailWithError, error);
  }
}

void InterstitialAd::OnOpened() {
  if (Deliverable()) Call(interstitialAdWillLogImpression);
}

void InterstitialAd::OnClosed(bool) {
  if (Deliverable()) Call(interstitialAdDidClose);
}

}  // namespace ads::audience
