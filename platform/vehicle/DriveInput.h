#pragma once
#include "DriveCommand.h"
#include "platform/engine/Input.h"

namespace vehicle {

// The game's three steering modes, as the controller's two switches select them.
enum class SteeringMode { Wheel, Tilt, Arrows };
// Wheel switch on: the on-screen wheel (it wins if both are on); accelerometer
// switch on: tilt; both off: the on-screen arrow buttons.
SteeringMode ModeOf(bool steeringWheel, bool accelerometer);

enum class Pedal { Gas, Brake };
enum class Arrow { Left, Right };

// The input layer: every device and every mode comes out as one DriveCommand.
//  - keyboard and gamepad (always), through the player's bindings
//    (engine::Bindings): by default the arrows or WASD and space for the hand
//    brake; the left stick steers, the right trigger throttles, the left
//    trigger brakes and A is the hand brake;
//  - on-screen pedals and hand-brake button (always);
//  - the mode's own steering: the on-screen wheel (dragged to an angle, it
//    springs back when let go), tilting, or the left and right buttons.
// Keyboard, then gamepad, win over the on-screen controls and over tilt.
//
// Tilt reads the gravity vector: x is its share across the screen (tilting to
// the right is positive) and steers; y is its share along the screen (tilting
// the top away is positive) and drives: forward of the neutral band throttles,
// back of it brakes, inside it the truck coasts. The neutral angles are
// calibrated when the tilt mode is switched on.
class DriveInput {
 public:
  static constexpr float kStickDeadZone = 0.15f;
  static constexpr float kTiltDeadZone = 3.0f;     // degrees of roll that steer nothing
  static constexpr float kTiltFullLock = 25.0f;    // degrees of roll for a full turn
  static constexpr float kTiltNeutralBand = 8.0f;  // degrees of pitch either way to coast
  static constexpr float kTiltFullPedal = 25.0f;   // degrees of pitch for a full pedal
  static constexpr float kWheelFullLock = 180.0f;  // on-screen wheel degrees for a full turn
  static constexpr float kWheelReturn = 360.0f;    // degrees a second it springs back
  // The player's control settings: the sticks' and triggers' dead zone, and a
  // factor on every steering input.
  static inline float stickDeadZone = kStickDeadZone;
  static inline float steerSensitivity = 1.0f;

  DriveCommand Read(const engine::InputState& in, SteeringMode mode, float dt);

  void SetPedal(Pedal pedal, bool down);
  void SetArrow(Arrow arrow, bool down);
  void SetHandBrake(bool down);
  // The on-screen wheel turned to that angle (right is positive) and held.
  void DragWheel(float degrees);
  void ReleaseWheel();
  float wheelAngle() const { return wheelAngle_; }
  // The tilt now becomes the neutral one.
  void Calibrate(const engine::Vec3& tilt);

  // The tilt's angles, in degrees.
  static float Roll(const engine::Vec3& tilt);
  static float Pitch(const engine::Vec3& tilt);

 private:
  bool gas_ = false, brake_ = false, left_ = false, right_ = false, handBrake_ = false;
  bool wheelHeld_ = false;
  float wheelAngle_ = 0.0f;
  float neutralRoll_ = 0.0f, neutralPitch_ = 0.0f;
};

}  // namespace vehicle
