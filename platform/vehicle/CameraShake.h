#pragma once
#include "platform/engine/Math.h"

namespace vehicle {

// The chase camera's shake: how hard the followed truck is jolted, from the
// change of its body's velocity since the last frame (a bump or a pothole
// shakes it up and down, a crash all ways), grows a shake that dies away
// within a second or so.
// Smooth driving, braking and turning stay below the quiet jolt and shake
// nothing; a jump of the truck (a recovery, a new level) is no jolt.
class CameraShake {
 public:
  static constexpr float kQuietJolt = 0.35f;  // m/s of change in a frame that shakes nothing
  static constexpr float kFullJolt = 4.0f;    // m/s beyond the quiet one for the full shake
  static constexpr float kMaxOffset = 0.30f;  // metres the camera is moved at the full shake
  static constexpr float kFadeRate = 3.5f;    // of the shake lost per second, exponentially
  static constexpr float kJump = 15.0f;       // metres in a frame: put there, not driven
  // The player's camera shake setting.
  static inline bool enabled = true;

  // The truck is at position with its body's velocity now, dt seconds after
  // the last call: the offset to add to the camera this frame. Zero while
  // disabled or paused.
  engine::Vec3 Follow(const engine::Vec3& position, const engine::Vec3& velocity, float dt);
  float strength() const { return strength_; }
  // The truck is held still by the game (a station's stop, a finished level): no jolt, and the
  // next call starts afresh.
  void Reset();

 private:
  engine::Vec3 last_{0.0f}, velocity_{0.0f};
  bool tracking_ = false;
  float strength_ = 0.0f;
  float time_ = 0.0f;
};

}  // namespace vehicle
