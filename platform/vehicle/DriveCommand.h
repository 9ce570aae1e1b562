#pragma once

namespace vehicle {

// What the driver asks of the truck this moment, whatever the input device.
struct DriveCommand {
  float steer = 0.0f;     // -1 full left .. 1 full right
  float throttle = 0.0f;  // 0 .. 1
  float brake = 0.0f;     // 0 .. 1
  bool handBrake = false;
  bool operator==(const DriveCommand&) const = default;
};

}  // namespace vehicle
