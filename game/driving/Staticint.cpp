/*
 * Sets a shared static flag when its component starts.
 */
#include "game/driving/Staticint.h"

namespace game {

void Staticint::Start() {
  HideSteering = 1;
}

}  // namespace game
