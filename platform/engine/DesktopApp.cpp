// The app backend of a run in a window, the same on the desktop and in the page;
// how an address is opened and whether the network is up differ
// (DesktopOpener.cpp here, platform/web/BrowserApp.cpp in the page).
#include "platform/engine/AddressChecks.h"
#include "platform/engine/App.h"

namespace engine {

std::string RefusalOf(const std::string& url) {
  // The address is one argument of its own, but an opener would still read a
  // leading '-' as one of its options.
  if (url.empty()) return "OpenURL: refused an empty address";
  if (url.front() == '-') return "OpenURL: refused \"" + url + "\": an address may not begin with '-'";
  return {};
}

NetworkReachability DesktopApp::InternetReachability() const {
  const bool up = settings_.networkOverride ? *settings_.networkOverride : MachineHasNetwork();
  return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace engine
