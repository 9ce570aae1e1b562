/*
 * Fronts the Vistra state that the simulated network keeps for one run, so these static calls hold
 * nothing themselves. Placements made before initialisation wait idle and start loading when it
 * comes. The outcome of a show reaches the listeners later, through the network's event queue.
 */
#include "platform/ads/vistra/Advertisement.h"

#include <algorithm>

#include "platform/ads/SimulatedNetwork.h"
#include "platform/ads/vistra/Placement.h"

namespace ads::vistra {

void Advertisement::Initialize(const std::string& appId, bool testMode) {
  SimulatedNetwork& network = SimulatedNetwork::Get();
  auto& v = network.vistra();
  if (v.initialized) return;
  v.initialized = true;
  // The pump comes before the time is read, because the network's clock runs only once it is
  // pumped.
  network.EnsurePump();
  v.initializedAt = network.time();
  v.appId = appId;
  v.testMode = testMode;
  for (auto& p : v.placements)
    if (p->state() == AdState::Idle) network.StartLoad(p);
}

bool Advertisement::isInitialized() {
  return SimulatedNetwork::Get().vistra().initialized;
}
bool Advertisement::testMode() {
  return SimulatedNetwork::Get().vistra().testMode;
}
const std::string& Advertisement::appId() {
  return SimulatedNetwork::Get().vistra().appId;
}

bool Advertisement::IsReady(const std::string& placementId) {
  SimulatedNetwork& network = SimulatedNetwork::Get();
  // Asking about an unknown id makes its placement, even before initialisation, though the answer
  // stays false until then.
  const AdState state = network.VistraPlacement(placementId).state();
  return network.vistra().initialized && state == AdState::Ready;
}

void Advertisement::Show(const std::string& placementId) {
  SimulatedNetwork& network = SimulatedNetwork::Get();
  if (IsReady(placementId)) {
    Placement& p = network.VistraPlacement(placementId);
    if (network.Show(p.shared_from_this())) return;
  }
  // Reached when the placement is not ready and also when the network refuses the show. The id is
  // captured by value because the event runs after this call has returned.
  network.Post([placementId] {
    Placement::Notify(
        [&](Listener& l) { l.OnVistraAdsDidFinish(placementId, ShowResult::Failed); });
  });
}

void Advertisement::AddListener(Listener* listener) {
  auto& listeners = SimulatedNetwork::Get().vistra().listeners;
  if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
    listeners.push_back(listener);
}

void Advertisement::RemoveListener(Listener* listener) {
  std::erase(SimulatedNetwork::Get().vistra().listeners, listener);
}

}  // namespace ads::vistra
