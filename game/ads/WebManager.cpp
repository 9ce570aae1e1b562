#include "game/ads/WebManager.h"

#include "game/ads/AdGate.h"
#include "game/ads/Datamanager.h"

namespace game {

engine::Sequence WebManager::wait() {
  co_await engine::Until{[] { return AdGate::SwitchOn(); }};
  for (auto& banner : WebBaner) banner->SetActive(true);
}

void WebManager::ShowWebAds() {
  // The web-banner switch is read and not acted on: the banners follow isads.
  if (AdGate::Open()) (void)Datamanager::Instance->webads();
}

}  // namespace game
