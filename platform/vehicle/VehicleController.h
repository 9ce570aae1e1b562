#pragma once
#include <memory>
#include <vector>

#include "DriveInput.h"
#include "TruckTuning.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace physics {
class Rigidbody;
}

namespace vehicle {

class RaycastTruck;

// Drives a truck: a Bullet raycast vehicle on the Rigidbody of the same object,
// tuned by the truck's kind (which also sets the body's mass and centre of
// mass), fed by the input layer (DriveInput). Each frame the
// devices are read into one command; each fixed step applies it (engine, brakes,
// hand brake, steering that turns at a set speed and locks less at speed) with
// rolling and air resistance. A frozen (kinematic) truck does not drive.
class VehicleController final : public engine::Component {
  ENGINE_COMPONENT(VehicleController)
 public:
  VehicleController();
  // Copies the settings only: a copy makes its own Bullet vehicle.
  VehicleController(const VehicleController& other);
  ~VehicleController() override;

  int kind = static_cast<int>(TruckKind::CargoTruck);
  // The two switches that make the game's steering modes (see ModeOf).
  bool steeringWheel = true;
  bool accelerometer = false;
  // The game's own copy of the mode cycle (SwitchBeteenSteeringTiltArrow).
  int steeringtiltarrow = 0;
  bool headlights = false;
  bool reverse = false;  // the gear: the throttle drives backwards
  float speed = 0.0f;    // km/h over the ground, whichever way the truck goes
  std::vector<engine::Ref<engine::Transform>> wheels;   // shown wheels, in RaycastTruck's order
  std::vector<engine::Ref<engine::GameObject>> lights;  // shown while the headlights are on
  // The scene's driving controls: while they are hidden (a cargo screen, a refuelled or fail
  // panel is up) the devices leave the truck held on its hand brake. Unset, they always drive.
  engine::Ref<engine::GameObject> controlsShown;

  // Advances the mode cycle: 0 sets the wheel mode, 1 tilt, 2 the arrows mode
  // (and starts the cycle again); other values only count up.
  void SwitchBeteenSteeringTiltArrow();
  void ToggleHeadlights();
  void ToggleReverse();
  // On-screen controls: 1 while pressed, 0 once let go.
  void PressGas(int down);
  void PressBrake(int down);
  void PressLeft(int down);
  void PressRight(int down);
  void PressHandBrake(int down);
  void DragSteeringWheel(float degrees);
  void ReleaseSteeringWheel();
  // The scripted driver holds these for that many game seconds, over every
  // device; seconds <= 0 gives control back at once.
  void SetScriptedInput(float throttle, float steer, float brake, double seconds);

  SteeringMode mode() const { return ModeOf(steeringWheel, accelerometer); }
  // The command the next fixed steps apply.
  DriveCommand command() const;
  const TruckTuning& tuning() const { return TuningFor(kind); }
  float steeringAngle() const { return steerAngle_; }  // degrees, of the front wheels
  DriveInput& input() { return input_; }

  void Awake() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  ENGINE_FIELDS(kind, steeringWheel, accelerometer, steeringtiltarrow, headlights, reverse, speed,
                wheels, lights, controlsShown)
  ENGINE_HANDLERS(SwitchBeteenSteeringTiltArrow, ToggleHeadlights, ToggleReverse, PressGas,
                  PressBrake, PressLeft, PressRight, PressHandBrake)

 private:
  RaycastTruck* Truck();
  void Drive(RaycastTruck& truck, physics::Rigidbody& rb, const DriveCommand& c, float dt);
  void ReadToggles(const engine::InputState& in);

  DriveInput input_;
  DriveCommand command_;
  DriveCommand scripted_;
  double scriptedLeft_ = 0;
  float steerAngle_ = 0;
  bool tiltWas_ = false;
  std::weak_ptr<RaycastTruck> truck_;
  int builtKind_ = 0;  // the kind the vehicle was made for
};

}  // namespace vehicle
