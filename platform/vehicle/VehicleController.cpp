/*
 * Drives one truck from the player's or a script's commands. Update turns input into command_ once
 * a frame; FixedUpdate takes the command in force, gets the Bullet vehicle from Truck() and lets
 * Drive set wheel forces, brakes and steering; LateUpdate copies the simulated wheels onto the
 * visible ones. The vehicle is built on first need and again when kind changes, and truck_ only
 * observes it, so it is locked before use. On-screen controls merely record their state in input_,
 * which the next Update reads.
 */
#include "VehicleController.h"

#include <algorithm>
#include <cmath>

#include "RaycastTruck.h"
#include "platform/engine/Bindings.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace vehicle {
namespace {

using engine::Vec3;

constexpr float kRadians = 0.01745329f;
constexpr float kHoldStill = 0.3f;  // m/s under which an idle truck holds on its brakes

}  // namespace

VehicleController::VehicleController() = default;

// Only the settings and references listed here are copied. truck_ is left out, so a copy builds
// its own vehicle on its own body instead of steering this one's.
VehicleController::VehicleController(const VehicleController& o)
    : Component(o),
      kind(o.kind),
      steeringWheel(o.steeringWheel),
      accelerometer(o.accelerometer),
      steeringtiltarrow(o.steeringtiltarrow),
      headlights(o.headlights),
      reverse(o.reverse),
      wheels(o.wheels),
      lights(o.lights) {}

VehicleController::~VehicleController() = default;

// The counter holds the mode that comes next, not the current one: 0 switches to the wheel, 1 to
// tilt, 2 to the arrows and back to 0.
void VehicleController::SwitchBeteenSteeringTiltArrow() {
  const int v = steeringtiltarrow;
  steeringtiltarrow = v + 1;
  if (v == 0) {
    steeringWheel = true;
    accelerometer = false;
  } else if (v == 1) {
    steeringWheel = false;
    accelerometer = true;
  } else if (v == 2) {
    steeringWheel = false;
    accelerometer = false;
    steeringtiltarrow = 0;
  }
}

void VehicleController::ToggleHeadlights() {
  headlights = !headlights;
}
void VehicleController::ToggleReverse() {
  reverse = !reverse;
}
void VehicleController::PressGas(int down) {
  input_.SetPedal(Pedal::Gas, down != 0);
}
void VehicleController::PressBrake(int down) {
  input_.SetPedal(Pedal::Brake, down != 0);
}
void VehicleController::PressLeft(int down) {
  input_.SetArrow(Arrow::Left, down != 0);
}
void VehicleController::PressRight(int down) {
  input_.SetArrow(Arrow::Right, down != 0);
}
void VehicleController::PressHandBrake(int down) {
  input_.SetHandBrake(down != 0);
}
void VehicleController::DragSteeringWheel(float degrees) {
  input_.DragWheel(degrees);
}
void VehicleController::ReleaseSteeringWheel() {
  input_.ReleaseWheel();
}

// Values are clamped to their range and a non-finite one becomes 0, so nothing invalid reaches the
// physics. The script never pulls the hand brake, and a time of 0 or less hands control straight
// back to the player.
void VehicleController::SetScriptedInput(float throttle, float steer, float brake, double seconds) {
  auto unit = [](float v, float lo) { return std::isfinite(v) ? std::clamp(v, lo, 1.0f) : 0.0f; };
  scripted_ = DriveCommand{unit(steer, -1.0f), unit(throttle, 0.0f), unit(brake, 0.0f), false};
  scriptedLeft_ = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
}

DriveCommand VehicleController::command() const {
  return scriptedLeft_ > 0 ? scripted_ : command_;
}

void VehicleController::Awake() {
  if (!gameObject().GetComponent<physics::Rigidbody>()) {
    gameObject().engine().log().Write(
        "VehicleController on \"" + gameObject().name +
        "\" needs a Rigidbody on its object; the truck will not drive");
  }
}

// The action has to leave the world along with the component, or the vehicle would go on being
// stepped. Truck() builds a new one at the next FixedUpdate that needs it.
void VehicleController::OnDisable() {
  if (auto truck = truck_.lock()) {
    if (auto* w = physics::PhysicsWorld::Find(gameObject().engine())) w->DetachAction(truck.get());
  }
  truck_.reset();
}

RaycastTruck* VehicleController::Truck() {
  auto truck = truck_.lock();
  // Comparing kinds lets a changed kind take effect at the next physics step without a separate
  // call.
  if (truck && builtKind_ == kind) return truck.get();
  auto* rb = gameObject().GetComponent<physics::Rigidbody>();
  if (!rb) return nullptr;
  physics::PhysicsWorld& world = physics::PhysicsWorld::Of(gameObject().engine());
  if (truck) world.DetachAction(truck.get());  // another kind of truck now
  truck_.reset();
  // The body takes the truck's tuning; the world applies it before the step.
  const TruckTuning& t = tuning();
  rb->mass = t.mass;
  rb->neverSleep = true;  // a parked truck must still feel its throttle
  rb->centerOfMass = Vec3(0.0f, t.centerOfMassY, 0.0f);
  btRigidBody* chassis = world.BodyOf(*rb);
  if (!chassis) return nullptr;
  // The vehicle gets the same centre of mass as the body, because it subtracts it from the wheel
  // positions; two different values would shift the wheels against the chassis.
  auto made = std::make_shared<RaycastTruck>(world.bullet(), *chassis, t, rb->centerOfMass);
  world.AttachAction(*rb, made);
  truck_ = made;
  builtKind_ = kind;
  return made.get();
}

void VehicleController::ReadToggles(const engine::InputState& in) {
  const engine::Bindings& b = engine::Bindings::Current();
  if (b.Pressed(in, engine::Action::Reverse)) ToggleReverse();
  if (b.Pressed(in, engine::Action::Headlights)) ToggleHeadlights();
}

void VehicleController::Update() {
  const engine::InputState& in = gameObject().engine().input();
  // Leaving early also skips the toggles and keeps tiltWas_, so the tilt is not calibrated again
  // when the controls return. A running script still drives, as command() prefers it.
  if (controlsShown && !controlsShown->activeInHierarchy()) {
    // A key still held from before the panel came up must not drive the truck off under it.
    command_ = DriveCommand{};
    command_.handBrake = true;
    return;
  }
  ReadToggles(in);
  const SteeringMode m = mode();
  // Switching tilt on takes the way the phone is held now as neutral.
  if (m == SteeringMode::Tilt && !tiltWas_) input_.Calibrate(in.tilt);
  // Remembered after the check above, so calibration happens once per switch to tilt and not every
  // frame.
  tiltWas_ = m == SteeringMode::Tilt;
  command_ = input_.Read(in, m, static_cast<float>(gameObject().engine().deltaTime()));
}

void VehicleController::FixedUpdate() {
  const float dt = static_cast<float>(gameObject().engine().fixedDeltaTime());
  const DriveCommand c = command();
  // Counted down after the command was taken, so the step in which the time runs out is still
  // scripted. The time also passes while the truck is kinematic.
  if (scriptedLeft_ > 0) scriptedLeft_ = std::max(0.0, scriptedLeft_ - dt);
  auto* rb = gameObject().GetComponent<physics::Rigidbody>();
  RaycastTruck* truck = rb ? Truck() : nullptr;
  if (!truck || rb->isKinematic) {
    speed = 0.0f;
    return;
  }
  Drive(*truck, *rb, c, dt);
}

void VehicleController::Drive(RaycastTruck& truck, physics::Rigidbody& rb, const DriveCommand& c,
                              float dt) {
  const TruckTuning& t = tuning();
  btRaycastVehicle& v = truck.vehicle();
  const Vec3 velocity = physics::ToVec(truck.chassis().getLinearVelocity());
  const Vec3 forward = transform().forward();
  const float along = glm::dot(velocity, forward);  // m/s, negative backwards
  // Along the ground only: the suspension's bounce is no speed.
  const Vec3 up = transform().up();
  speed = glm::length(velocity - up * glm::dot(velocity, up)) * 3.6f;

  // From km/h to m/s: the cargo truck's limits are 25 forwards and about 5.6 in reverse.
  const float limit = (reverse ? t.reverseTopSpeed : t.topSpeed) / 3.6f;
  const float heading = reverse ? -along : along;
  // At the limit the engine only cuts out; it does not brake. With reverse on while still rolling
  // forwards, heading is negative, so the throttle pushes backwards at once and slows the truck.
  const float drive = heading < limit ? (reverse ? -c.throttle : c.throttle) : 0.0f;
  int driven = 0;
  // Two wheels per driven axle, so 4 for the dumper. It divides the engine and hand-brake forces
  // below, so each row of the tuning needs a driven axle.
  for (int a = 0; a < t.axleCount; ++a) driven += t.axles[a].driven ? 2 : 0;
  const int wheelCount = v.getNumWheels();
  // Bullet's brake is an impulse per wheel per step.
  float brake = c.brake * t.brakeForce / static_cast<float>(wheelCount) * dt;
  if (c.throttle == 0 && c.brake == 0 && std::fabs(along) < kHoldStill) {
    // A fifth of the full brake keeps an untouched truck from creeping down a slope: 2100 N on
    // each of the cargo truck's four wheels.
    brake = 0.2f * t.brakeForce / static_cast<float>(wheelCount) * dt;
  }
  const float handBrake = c.handBrake ? t.handBrakeForce / static_cast<float>(driven) * dt : 0.0f;

  // Lock shrinks with speed so that a full turn at speed is hard but not absurd.
  const float pace = std::clamp(speed / t.topSpeed, 0.0f, 1.0f);
  // The cargo truck's 35 degrees shrink to 24.5 at 45 km/h and to 14 at 90 km/h and above.
  const float lock = t.steeringLock * (1.0f - (1.0f - t.lockAtTopSpeed) * pace);
  const float target = c.steer * lock;
  const float turn = t.steeringSpeed * dt;
  // The wheels turn towards the target at a limited rate: at 80 degrees a second, a step of 0.02 s
  // moves them by at most 1.6 degrees.
  steerAngle_ += std::clamp(target - steerAngle_, -turn, turn);

  // i counts wheels in the order RaycastTruck added them, axle by axle with two to each; a
  // different order there would send forces to the wrong wheels.
  for (int i = 0, a = 0; a < t.axleCount; ++a) {
    const AxleTuning& axle = t.axles[a];
    for (int side = 0; side < 2; ++side, ++i) {
      v.applyEngineForce(axle.driven ? drive * t.engineForce / static_cast<float>(driven) : 0.0f,
                         i);
      // The stronger of the two brakes counts, not their sum. The hand brake acts on the driven
      // axles only.
      v.setBrake(axle.driven ? std::max(brake, handBrake) : brake, i);
      v.setSteeringValue(axle.steered ? steerAngle_ * kRadians : 0.0f, i);
    }
  }

  // Rolling resistance against the way the truck rolls (fading out near a
  // standstill so that it never pushes back), and air resistance.
  const float mass = t.mass;
  const float rolling =
      t.rollingResistance * mass * kGravity * std::clamp(along / 0.5f, -1.0f, 1.0f);
  // Length times vector makes the drag grow with the square of the speed while pointing against
  // the motion.
  const Vec3 air = -AirResistance(t) * glm::length(velocity) * velocity;
  rb.AddForce(-rolling * forward + air);
}

void VehicleController::LateUpdate() {
  for (auto& light : lights) {
    if (light) light->SetActive(headlights);
  }
  auto truck = truck_.lock();
  if (!truck) return;
  btRaycastVehicle& v = truck->vehicle();
  // The shorter count wins, so a model with fewer or more wheel objects than the vehicle stays
  // within both lists. The objects have to be listed in the vehicle's order, left wheel first.
  const int n = std::min(static_cast<int>(wheels.size()), v.getNumWheels());
  for (int i = 0; i < n; ++i) {
    if (!wheels[i]) continue;
    // true asks Bullet for the chassis' interpolated pose, so the wheels move smoothly between
    // physics steps.
    v.updateWheelTransform(i, true);
    const btTransform& w = v.getWheelTransformWS(i);
    wheels[i]->SetPositionAndRotation(physics::ToVec(w.getOrigin()),
                                      physics::ToQuat(w.getRotation()));
  }
}

}  // namespace vehicle
