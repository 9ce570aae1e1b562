/*
 * Merges keys, pad, on-screen controls and tilt into one DriveCommand. The setters store what the
 * screen controls report, and Read combines that with the input state and the player's bindings.
 * The mode chooses which on-screen steering or tilt counts, while the pedals and hand brake work
 * in all modes. Steering follows a single source, whereas throttle and brake take the strongest
 * request. Read also turns a released wheel back, so it changes state and relies on dt being the
 * time since the last call.
 */
#include "DriveInput.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Bindings.h"

namespace vehicle {
namespace {

using engine::Action;

// Which on-screen steering each mode listens to.
struct ModeSources {
  bool wheel;
  bool tilt;
  bool arrows;
};
// Indexed by the value of SteeringMode, so the rows must stay in the enum's order.
constexpr ModeSources kSources[] = {
    /* Wheel  */ {true, false, false},
    /* Tilt   */ {false, true, false},
    /* Arrows */ {false, false, true},
};

// What a reading holds beyond a dead zone, scaled so that the far end is 1.
float BeyondDeadZone(float v, float dead, float full) {
  // Measured from the edge of the dead zone, so the output starts at 0 without a step: with dead
  // 0.2 and full 1, a reading of 0.6 gives 0.5. full must be greater than dead.
  const float beyond = std::fabs(v) - dead;
  if (beyond <= 0) return 0.0f;
  return std::copysign(std::min(1.0f, beyond / (full - dead)), v);
}

float Degrees(float share) {
  // asin gives NaN outside -1 to 1, which a slightly too large reading would reach. A share of 0.5
  // is 30 degrees.
  return std::asin(std::clamp(share, -1.0f, 1.0f)) * 57.29578f;
}

}  // namespace

SteeringMode ModeOf(bool steeringWheel, bool accelerometer) {
  if (steeringWheel) return SteeringMode::Wheel;
  return accelerometer ? SteeringMode::Tilt : SteeringMode::Arrows;
}

float DriveInput::Roll(const engine::Vec3& tilt) {
  return Degrees(tilt.x);
}
float DriveInput::Pitch(const engine::Vec3& tilt) {
  return Degrees(tilt.y);
}

void DriveInput::SetPedal(Pedal pedal, bool down) {
  (pedal == Pedal::Gas ? gas_ : brake_) = down;
}
void DriveInput::SetArrow(Arrow arrow, bool down) {
  (arrow == Arrow::Left ? left_ : right_) = down;
}
void DriveInput::SetHandBrake(bool down) {
  handBrake_ = down;
}

void DriveInput::DragWheel(float degrees) {
  // clamp would let a NaN through, and it would then stay in wheelAngle_.
  if (!std::isfinite(degrees)) return;
  wheelHeld_ = true;
  wheelAngle_ = std::clamp(degrees, -kWheelFullLock, kWheelFullLock);
}

void DriveInput::ReleaseWheel() {
  // The angle is kept; Read brings it back to the middle over the following calls.
  wheelHeld_ = false;
}

void DriveInput::Calibrate(const engine::Vec3& tilt) {
  neutralRoll_ = Roll(tilt);
  neutralPitch_ = Pitch(tilt);
}

DriveCommand DriveInput::Read(const engine::InputState& in, SteeringMode mode, float dt) {
  const ModeSources& from = kSources[static_cast<int>(mode)];
  if (!wheelHeld_ && std::isfinite(dt) && dt > 0) {
    // The last step lands on exactly 0 instead of swinging past it: with a step of 5 degrees, 12
    // goes to 7, 2 and 0.
    const float back = kWheelReturn * dt;
    wheelAngle_ =
        std::fabs(wheelAngle_) <= back ? 0.0f : wheelAngle_ - std::copysign(back, wheelAngle_);
  }

  // The player's bindings say which keys and which pad controls ask for what.
  const engine::Bindings& b = engine::Bindings::Current();
  const auto key = [&](Action a) { return b.KeyHeld(in, a) ? 1.0f : 0.0f; };
  const auto pad = [&](Action a) { return BeyondDeadZone(b.PadAmount(in, a), stickDeadZone, 1.0f); };
  // Left and right held together cancel to 0, which then lets the pad or the screen steer.
  const float keySteer = key(Action::SteerRight) - key(Action::SteerLeft);
  const float keyThrottle = key(Action::Accelerate);
  const float keyBrake = key(Action::Brake);
  const float padSteer = pad(Action::SteerRight) - pad(Action::SteerLeft);
  const float padThrottle = pad(Action::Accelerate);
  const float padBrake = pad(Action::Brake);
  const bool padHandBrake = b.PadAmount(in, Action::HandBrake) >= engine::Bindings::kPushed;

  float screenSteer = 0;
  if (from.wheel) screenSteer = wheelAngle_ / kWheelFullLock;
  if (from.arrows) screenSteer = static_cast<float>(right_) - static_cast<float>(left_);
  float tiltSteer = 0, tiltThrottle = 0, tiltBrake = 0;
  if (from.tilt) {
    // Counted from the pose stored by Calibrate, so the player's own way of holding the device is
    // straight ahead.
    tiltSteer = BeyondDeadZone(Roll(in.tilt) - neutralRoll_, kTiltDeadZone, kTiltFullLock);
    const float drive =
        BeyondDeadZone(Pitch(in.tilt) - neutralPitch_, kTiltNeutralBand, kTiltFullPedal);
    // One signed reading feeds both pedals, so tilt never asks for throttle and brake at once.
    tiltThrottle = std::max(0.0f, drive);
    tiltBrake = std::max(0.0f, -drive);
  }

  DriveCommand c;
  if (keySteer != 0) {
    c.steer = keySteer;
  } else if (padSteer != 0) {
    c.steer = padSteer;
  } else {
    c.steer = screenSteer != 0 ? screenSteer : tiltSteer;
  }
  c.throttle = std::max({keyThrottle, padThrottle, gas_ ? 1.0f : 0.0f});
  c.brake = std::max({keyBrake, padBrake, brake_ ? 1.0f : 0.0f});
  // Tilting drives only while no key or trigger does.
  if (keyThrottle == 0 && keyBrake == 0 && padThrottle == 0 && padBrake == 0) {
    c.throttle = std::max(c.throttle, tiltThrottle);
    c.brake = std::max(c.brake, tiltBrake);
  }
  // Sensitivity applies to whichever source won; the clamp keeps a setting above 1 within full
  // lock.
  c.steer = std::clamp(c.steer * steerSensitivity, -1.0f, 1.0f);
  c.handBrake = b.KeyHeld(in, Action::HandBrake) || padHandBrake || handBrake_;
  return c;
}

}  // namespace vehicle
