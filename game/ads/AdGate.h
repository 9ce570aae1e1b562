#pragma once

namespace game {

// The two gates of every advert: the device reaches some network, and the
// master switch isads of Datamanager reads 1 (no Datamanager: closed).
class AdGate {
 public:
  static bool NetworkReachable();
  // isads reads 1 (no Datamanager: off).
  static bool SwitchOn();
  static bool Open();
};

}  // namespace game
