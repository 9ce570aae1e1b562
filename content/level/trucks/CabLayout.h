#pragma once
// Where things are in a truck's cab, in the truck's own space (X right, Y up, Z forward, the
// origin on the ground): worked out from the cab collider, so the cab's look fills the box the
// truck collides with, and the seats, the steering wheel and the cabin camera sit where a
// driver would.
#include "platform/engine/Math.h"
#include "platform/vehicle/TruckTuning.h"

namespace content::level::trucks {

struct CabLayout {
  float halfWidth = 0;          // the cab's sides
  float floor = 0, roof = 0;    // bottom and top of the cab
  float back = 0, front = 0;    // rear wall and nose
  float belt = 0;               // the line under the windows
  float roofThickness = 0.08f;  // the roof panel
  float rake = 0.22f;           // how far the windscreen's top lies behind its foot
  float pillar = 0.1f;          // width of the windscreen pillars
  float sleeper = 0;            // the closed rear part of the cab sides, behind the doors
  float wall = 0.06f;           // panel thickness
  float seatHeight = 0;         // top of the seat cushions
  float seatZ = 0;              // the seats' backs
  float driverX = -0.52f;       // the driver sits on the left
  float passengerX = 0.52f;

  // The windscreen's foot and top edge, at the panel's outer face.
  float headerZ() const { return front - rake; }
  float glassTop() const { return roof - roofThickness; }
  // The driver's eyes, and the steering wheel's centre.
  engine::Vec3 eye() const { return {driverX, seatHeight + 0.8f, seatZ + 0.22f}; }
  engine::Vec3 steeringWheel() const { return {driverX, belt, seatZ + 0.62f}; }

  static CabLayout Of(const vehicle::TruckTuning& t) {
    CabLayout c;
    const vehicle::BoxPart& cab = t.cab;
    c.halfWidth = cab.size.x * 0.5f;
    c.floor = cab.center.y - cab.size.y * 0.5f;
    c.roof = cab.center.y + cab.size.y * 0.5f;
    c.back = cab.center.z - cab.size.z * 0.5f;
    c.front = cab.center.z + cab.size.z * 0.5f;
    c.belt = c.floor + 0.44f * cab.size.y;
    c.sleeper = 0.3f * cab.size.z;
    c.seatHeight = c.floor + 0.42f;
    c.seatZ = c.back + 0.5f;
    return c;
  }
};

}  // namespace content::level::trucks
