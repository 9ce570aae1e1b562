/*
 * Keeps the test device ids in the network's run state, so the list is dropped when a new run
 * starts.
 */
#include "platform/ads/audience/AdSettings.h"

#include "platform/ads/SimulatedNetwork.h"

namespace ads::audience {

void AdSettings::AddTestDevice(const std::string& deviceId) {
  SimulatedNetwork::Get().audienceTestDevices().push_back(deviceId);
}

const std::vector<std::string>& AdSettings::TestDevices() {
  return SimulatedNetwork::Get().audienceTestDevices();
}

}  // namespace ads::audience
