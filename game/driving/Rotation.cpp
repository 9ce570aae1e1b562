#include "game/driving/Rotation.h"

namespace game {

// Per frame, not per second: the turning rate follows the frame rate.
void Rotation::Update() {
  constexpr float kDegreesPerFrame = 1.0f;
  transform().RotateAboutWorldUp(kDegreesPerFrame);
}

}  // namespace game
