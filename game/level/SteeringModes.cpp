/*
 * Translates a steering mode into two switches on the truck's VehicleController and holds the
 * cycle of the steering-mode button. gamemanag::SteeringControl asks Cycle for the step at its
 * position, writes that step's keys, applies its mode and moves on to its after position.
 */
#include "game/level/SteeringModes.h"

#include <stdexcept>

#include "game/state/Keys.h"
#include "platform/vehicle/VehicleController.h"

namespace game {
namespace {

// The two switches of each mode.
struct Switches {
  SteeringModes::Mode mode;
  bool steeringWheel;
  bool accelerometer;
};
constexpr std::array<Switches, 3> kModes{{
    {SteeringModes::Wheel, true, false},
    {SteeringModes::Tilt, false, true},
    {SteeringModes::Arrows, false, false},
}};

// Before: the log line, whether it follows the key writes, the keys (the chosen one first), the
// mode.
constexpr std::array<SteeringModes::CycleStep, 3> kCycle{{
    {"0", false, {keys::Steering, keys::Tilt, keys::Accelerometer}, SteeringModes::Wheel, 1},
    {"1", true, {keys::Accelerometer, keys::Steering, keys::Tilt}, SteeringModes::Tilt, 2},
    {"2", false, {keys::Tilt, keys::Steering, keys::Accelerometer}, SteeringModes::Arrows, 0},
}};

vehicle::VehicleController& ControllerOf(engine::GameObject& truck) {
  auto* controller = truck.GetComponent<vehicle::VehicleController>();
  if (!controller) {
    throw std::runtime_error("the truck " + truck.name + " has no VehicleController");
  }
  return *controller;
}

}  // namespace

void SteeringModes::Apply(engine::GameObject& truck, Mode mode) {
  // A mode without a row changes nothing, and the controller is looked up only once a row matches.
  for (const Switches& row : kModes) {
    if (row.mode != mode) continue;
    vehicle::VehicleController& controller = ControllerOf(truck);
    controller.steeringWheel = row.steeringWheel;
    controller.accelerometer = row.accelerometer;
  }
}

// Leaves the accelerometer switch as it was, so turning the wheel off after wheel mode gives the
// same switches as arrows.
void SteeringModes::SetWheel(engine::GameObject& truck, bool on) {
  ControllerOf(truck).steeringWheel = on;
}

const SteeringModes::CycleStep* SteeringModes::Cycle(int before) {
  if (before < 0 || before >= static_cast<int>(kCycle.size())) return nullptr;
  return &kCycle[before];
}

}  // namespace game
