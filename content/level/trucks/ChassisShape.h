#pragma once
// Under the body: the frame rails, the fuel tank and battery box between the axles, fenders and
// mud flaps, side guards, and the rear bar with the tail lamps.
namespace content::level::trucks {

class TruckShape;

class ChassisShape {
 public:
  static void Add(TruckShape& shape);
};

}  // namespace content::level::trucks
