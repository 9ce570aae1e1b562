#pragma once
#include <array>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/vehicle/DriveInput.h"

namespace game {

// The three steering modes are the two switches of a truck's vehicle controller set together:
// wheel (wheel on, accelerometer off), tilt (wheel off, accelerometer on), arrows (both off).
class SteeringModes {
 public:
  using Mode = vehicle::SteeringMode;
  static constexpr Mode Wheel = Mode::Wheel;
  static constexpr Mode Tilt = Mode::Tilt;
  static constexpr Mode Arrows = Mode::Arrows;

  // One press of the steering-mode button, by the cycle position before it.
  struct CycleStep {
    std::string_view logLine;
    bool logAfterWrites;
    std::array<std::string_view, 3> keys;  // written in this order: the first 1, the others 0
    Mode mode;
    int after;
  };

  // Sets both switches of truck's vehicle controller for mode.
  static void Apply(engine::GameObject& truck, Mode mode);
  // Sets the steering-wheel switch alone.
  static void SetWheel(engine::GameObject& truck, bool on);
  // The step of cycle position 0, 1 or 2; nullptr for any other position.
  static const CycleStep* Cycle(int before);
};

}  // namespace game
