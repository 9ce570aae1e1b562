/*
 * Reads the network state and the switch afresh on each call, so a change counts from the next
 * check on.
 */
#include "game/ads/AdGate.h"

#include "game/ads/Datamanager.h"

namespace game {

bool AdGate::NetworkReachable() {
  return engine::App::InternetReachability() != engine::NetworkReachability::NotReachable;
}

bool AdGate::SwitchOn() {
  const engine::Ref<Datamanager>& data = Datamanager::Instance;
  return data && data->isads() == 1;
}

bool AdGate::Open() {
  return NetworkReachable() && SwitchOn();
}

}  // namespace game
