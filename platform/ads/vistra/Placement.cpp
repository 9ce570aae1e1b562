/*
 * Turns a placement's hooks into calls on the listeners shared by the whole run, and starts a new
 * load after each finished show, so the game never has to ask for one.
 */
#include "platform/ads/vistra/Placement.h"

#include <algorithm>

#include "platform/ads/SimulatedNetwork.h"

namespace ads::vistra {

void Placement::Notify(const std::function<void(Listener&)>& tell) {
  auto& listeners = SimulatedNetwork::Get().vistra().listeners;
  const auto snapshot = listeners;  // a listener may remove itself
  // Looping over the copy stays valid while the list changes, and the search skips listeners
  // dropped meanwhile: if the first removes the second during its call, the second is not told.
  // One added then waits for the next event.
  for (Listener* l : snapshot)
    if (std::find(listeners.begin(), listeners.end(), l) != listeners.end()) tell(*l);
}

void Placement::OnLoadSettled(bool filled, const std::string& error) {
  const std::string id = unit();
  if (filled) {
    Notify([&](Listener& l) { l.OnVistraAdsReady(id); });
  } else {
    Notify([&](Listener& l) { l.OnVistraAdsDidError(error); });
  }
}

void Placement::OnOpened() {
  const std::string id = unit();
  Notify([&](Listener& l) { l.OnVistraAdsDidStart(id); });
}

void Placement::OnClosed(bool completed) {
  Finished(completed ? ShowResult::Finished : ShowResult::Skipped);
}

void Placement::OnTornDown() {
  Finished(ShowResult::Failed);
}

void Placement::Finished(ShowResult result) {
  const std::string id = unit();
  Notify([&](Listener& l) { l.OnVistraAdsDidFinish(id, result); });
  // Listeners hear the result before the reload starts, whether the show was finished, skipped or
  // failed.
  SimulatedNetwork::Get().StartLoad(shared_from_this());
}

}  // namespace ads::vistra
