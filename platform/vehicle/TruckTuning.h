#pragma once
#include <array>

#include "platform/engine/Math.h"

namespace vehicle {

// The four trucks, numbered as the saved "Car" value numbers them.
enum class TruckKind { CargoTruck = 1, Dumper = 2, Truck3 = 3, OilTanker = 4 };

struct AxleTuning {
  float z;  // along the truck, from its origin
  bool steered;
  bool driven;
};

struct BoxPart {
  engine::Vec3 center;
  engine::Vec3 size;
};

// The load bed and its cargo. The floor is level with the chassis top; low side
// lips and a tailgate hold the bottom layer, the top layer rides above them
// and stays only as long as the driving is gentle enough for friction to hold.
struct BedTuning {
  bool loose = false;         // false: no loose cargo (the tanker)
  float floorY = 0;           // top of the floor
  float halfWidth = 0;        // inside the side lips
  float front = 0, back = 0;  // z of the headboard and of the tailgate
  float lipHeight = 0;
  float tailgateHeight = 0;
  float headboardHeight = 0;
  engine::Vec3 boxSize{0.0f};
  float boxMass = 0;
  int columns = 0, rows = 0, layers = 0;  // across, along, up
};

// A truck's driving and body, fixed per kind. Lengths in metres, forces in
// newtons, speeds in km/h, angles in degrees. The truck's origin is on the
// ground at the middle of its wheelbase.
struct TruckTuning {
  const char* name;
  float mass;
  float engineForce;     // at the driven wheels, full throttle
  float brakeForce;      // over all wheels, full brake
  float handBrakeForce;  // on the rear axle
  float topSpeed;
  float reverseTopSpeed;
  float steeringLock;       // at a standstill
  float lockAtTopSpeed;     // the share of the lock left at top speed
  float steeringSpeed;      // degrees a second the front wheels turn
  float rollingResistance;  // share of the weight
  float wheelRadius;
  float halfTrack;
  float suspensionRest;
  float suspensionStiffness;  // per unit of mass, as Bullet counts it
  float dampingCompression;
  float dampingRelaxation;
  float frictionSlip;   // tyre grip: about the sideways g the truck can pull
  float rollInfluence;  // how much of the sideways push tips the truck
  float maxTravelCm;
  float centerOfMassY;
  std::array<AxleTuning, 3> axles;
  int axleCount;
  BoxPart chassis;
  BoxPart cab;
  BedTuning bed;
};

// The tuning of that kind; an unknown kind drives as the cargo truck.
const TruckTuning& TuningFor(TruckKind kind);
const TruckTuning& TuningFor(int kind);

// The air resistance factor (newtons per (m/s)²) at which the engine's full
// force just balances the resistances a little above the top speed, so that
// the speed tops out there.
float AirResistance(const TruckTuning& t);

constexpr float kGravity = 9.81f;

}  // namespace vehicle
