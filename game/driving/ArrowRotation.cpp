#include "game/driving/ArrowRotation.h"

namespace game {

// Per frame, not per second: the spin follows the frame rate.
void ArrowRotation::Update() {
  constexpr float kDegreesPerFrame = 5.0f;
  transform().RotateAboutWorldUp(kDegreesPerFrame);
}

}  // namespace game
