#include "CameraShake.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

void CameraShake::Reset() {
  tracking_ = false;
  strength_ = 0;
}

engine::Vec3 CameraShake::Follow(const engine::Vec3& position, const engine::Vec3& velocity,
                                 float dt) {
  if (!enabled) {
    Reset();
    return engine::Vec3(0.0f);
  }
  if (!(dt > 0) || !std::isfinite(dt)) return engine::Vec3(0.0f);
  const bool jumped = tracking_ && glm::length(position - last_) > kJump;
  last_ = position;
  if (!tracking_ || jumped) {
    velocity_ = velocity;
    tracking_ = true;
    return engine::Vec3(0.0f);
  }
  // The body's velocity changes with the physics steps, not with the frames drawn: a frame
  // without a step sees no change, so the frame rate does not shake the camera.
  const engine::Vec3 change = velocity - velocity_;
  velocity_ = velocity;
  // Up and down counts in full, along the road in half: braking is no bump.
  const float jolt = std::abs(change.y) + 0.5f * std::hypot(change.x, change.z);
  const float wanted = std::clamp((jolt - kQuietJolt) / kFullJolt, 0.0f, 1.0f);
  strength_ = std::max(strength_ * std::exp(-kFadeRate * dt), wanted);
  if (strength_ < 0.01f) strength_ = 0;
  time_ += dt;
  // Three unrelated wobbles, a few a second, so the shake never settles into a pattern.
  const float t = time_ * 6.2831853f;
  const engine::Vec3 wobble(std::sin(t * 7.3f), std::sin(t * 9.1f + 1.3f),
                            std::sin(t * 5.7f + 2.1f));
  return wobble * (kMaxOffset * strength_);
}

}  // namespace vehicle
