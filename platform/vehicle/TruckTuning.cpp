/*
 * Holds the fixed figures of the trucks in one constant table and answers lookups into it. The
 * colliders, the cargo, the Bullet vehicle and the driving forces are all derived from these rows,
 * so one changed number can show up in several places. A row's position is its key: kinds count
 * from 1, rows from 0, and the order has to stay that of TruckKind. AirResistance is worked out
 * from a row instead of being stored, so it follows changes to force, mass or top speed.
 */
#include "TruckTuning.h"

namespace vehicle {
namespace {

// One row per truck, in the "Car" order. The beds differ in size, lip height
// and load; the tanker carries no loose cargo.
// clang-format off
constexpr TruckTuning kTrucks[] = {
    {.name = "cargo truck",
     .mass = 6000, .engineForce = 19000, .brakeForce = 42000, .handBrakeForce = 36000,
     .topSpeed = 90, .reverseTopSpeed = 20,
     .steeringLock = 35, .lockAtTopSpeed = 0.4f, .steeringSpeed = 80,
     .rollingResistance = 0.015f,
     .wheelRadius = 0.55f, .halfTrack = 1.05f, .suspensionRest = 0.4f,
     .suspensionStiffness = 35, .dampingCompression = 3.5f, .dampingRelaxation = 4.5f,
     .frictionSlip = 1.1f, .rollInfluence = 0.15f, .maxTravelCm = 30, .centerOfMassY = 0.9f,
     .axles = {{{2.3f, true, false}, {-1.7f, false, true}}}, .axleCount = 2,
     .chassis = {{0, 1.05f, 0.2f}, {2.3f, 0.5f, 7.0f}},
     .cab = {{0, 2.25f, 2.75f}, {2.3f, 1.9f, 1.9f}},
     .bed = {.loose = true, .floorY = 1.3f, .halfWidth = 1.1f, .front = 1.6f, .back = -3.2f,
             .lipHeight = 0.25f, .tailgateHeight = 0.35f, .headboardHeight = 1.1f,
             .boxSize = {0.95f, 0.6f, 1.3f}, .boxMass = 80, .columns = 2, .rows = 3, .layers = 2}},
    {.name = "dumper",
     .mass = 7500, .engineForce = 23000, .brakeForce = 52000, .handBrakeForce = 44000,
     .topSpeed = 80, .reverseTopSpeed = 18,
     .steeringLock = 33, .lockAtTopSpeed = 0.4f, .steeringSpeed = 75,
     .rollingResistance = 0.018f,
     .wheelRadius = 0.6f, .halfTrack = 1.1f, .suspensionRest = 0.4f,
     .suspensionStiffness = 38, .dampingCompression = 3.6f, .dampingRelaxation = 4.6f,
     .frictionSlip = 1.1f, .rollInfluence = 0.15f, .maxTravelCm = 30, .centerOfMassY = 0.95f,
     .axles = {{{2.4f, true, false}, {-1.2f, false, true}, {-2.6f, false, true}}}, .axleCount = 3,
     .chassis = {{0, 1.1f, 0.1f}, {2.4f, 0.5f, 7.4f}},
     .cab = {{0, 2.35f, 2.95f}, {2.4f, 2.0f, 1.9f}},
     .bed = {.loose = true, .floorY = 1.35f, .halfWidth = 1.1f, .front = 1.8f, .back = -3.4f,
             .lipHeight = 0.35f, .tailgateHeight = 0.35f, .headboardHeight = 1.2f,
             .boxSize = {0.95f, 0.7f, 1.4f}, .boxMass = 90, .columns = 2, .rows = 3, .layers = 2}},
    {.name = "truck 3",
     .mass = 6500, .engineForce = 21000, .brakeForce = 46000, .handBrakeForce = 38000,
     .topSpeed = 95, .reverseTopSpeed = 20,
     .steeringLock = 34, .lockAtTopSpeed = 0.4f, .steeringSpeed = 80,
     .rollingResistance = 0.015f,
     .wheelRadius = 0.55f, .halfTrack = 1.05f, .suspensionRest = 0.4f,
     .suspensionStiffness = 35, .dampingCompression = 3.5f, .dampingRelaxation = 4.5f,
     .frictionSlip = 1.1f, .rollInfluence = 0.15f, .maxTravelCm = 30, .centerOfMassY = 0.9f,
     .axles = {{{2.5f, true, false}, {-1.6f, false, true}}}, .axleCount = 2,
     .chassis = {{0, 1.05f, 0.3f}, {2.3f, 0.5f, 7.4f}},
     .cab = {{0, 2.3f, 3.0f}, {2.3f, 2.0f, 1.9f}},
     .bed = {.loose = true, .floorY = 1.3f, .halfWidth = 1.1f, .front = 1.9f, .back = -3.3f,
             .lipHeight = 0.25f, .tailgateHeight = 0.35f, .headboardHeight = 1.1f,
             .boxSize = {0.95f, 0.6f, 1.4f}, .boxMass = 80, .columns = 2, .rows = 3, .layers = 2}},
    {.name = "oil tanker",
     .mass = 9000, .engineForce = 26000, .brakeForce = 60000, .handBrakeForce = 50000,
     .topSpeed = 85, .reverseTopSpeed = 18,
     .steeringLock = 32, .lockAtTopSpeed = 0.4f, .steeringSpeed = 70,
     .rollingResistance = 0.018f,
     .wheelRadius = 0.6f, .halfTrack = 1.1f, .suspensionRest = 0.4f,
     .suspensionStiffness = 40, .dampingCompression = 3.8f, .dampingRelaxation = 4.8f,
     .frictionSlip = 1.1f, .rollInfluence = 0.15f, .maxTravelCm = 30, .centerOfMassY = 1.0f,
     .axles = {{{2.6f, true, false}, {-1.3f, false, true}, {-2.7f, false, true}}}, .axleCount = 3,
     .chassis = {{0, 1.1f, 0.1f}, {2.4f, 0.5f, 7.8f}},
     .cab = {{0, 2.35f, 3.1f}, {2.4f, 2.0f, 1.9f}},
     .bed = {}},
};
// clang-format on

}  // namespace

// Kind 3 becomes index 2, the third row. Kinds 0 and 5 become -1 and 4, both outside the table,
// and get the first row, so callers can pass a saved number unchecked. The reference points into
// the constant table and stays valid for the whole run.
const TruckTuning& TuningFor(int kind) {
  const int i = kind - static_cast<int>(TruckKind::CargoTruck);
  return i >= 0 && i < static_cast<int>(std::size(kTrucks)) ? kTrucks[i] : kTrucks[0];
}

// Goes through the int version so that an enum value cast from a bad number meets the same range
// check.
const TruckTuning& TuningFor(TruckKind kind) {
  return TuningFor(static_cast<int>(kind));
}

float AirResistance(const TruckTuning& t) {
  // The balance point is 10% above the top speed: 90 km/h gives 27.5 m/s for the cargo truck.
  const float balance = t.topSpeed * 1.1f / 3.6f;  // m/s
  const float rolling = t.rollingResistance * t.mass * kGravity;
  // At the balance speed air takes what rolling resistance leaves of the engine force. For the
  // cargo truck that is (19000 - 883) / 27.5², about 23.96. At 90 km/h the two resistances then
  // come to about 15860 N, so the truck still has force in hand to reach its top speed. A topSpeed
  // of 0 would divide by zero.
  return (t.engineForce - rolling) / (balance * balance);
}

}  // namespace vehicle
