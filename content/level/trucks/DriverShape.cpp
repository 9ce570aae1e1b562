/*
 * Stacks boxes and beams into one seated figure, measured up from the seat's height and forward
 * from just ahead of the seat's z, so it follows the cab layout.
 */
#include "content/level/trucks/DriverShape.h"

#include "content/level/trucks/CabinShape.h"

namespace content::level::trucks {

using engine::Vec3;

PartMesh DriverShape::Seated(const CabLayout& c, float x, const DriverLook& look, bool steering) {
  PartMesh m("Driver");
  const float seat = c.seatHeight, back = c.seatZ + 0.06f;
  for (float side : {-1.0f, 1.0f}) {
    const float lx = x + side * 0.11f;
    m.Box({lx, seat + 0.08f, back + 0.25f}, {0.17f, 0.16f, 0.5f}, look.trousers);  // thigh
    // The shin is as tall as the seat is above the floor but raised 2 cm, so its top runs into the
    // thigh and leaves no gap at the knee.
    m.Box({lx, (c.floor + seat) / 2 + 0.02f, back + 0.52f}, {0.14f, seat - c.floor, 0.15f},
          look.trousers);  // shin
  }
  m.Box({x, seat + 0.4f, back + 0.08f}, {0.42f, 0.56f, 0.24f}, look.shirt, {-8, 0, 0});
  m.Box({x, seat + 0.8f, back + 0.1f}, {0.2f, 0.24f, 0.22f}, look.skin);
  m.Box({x, seat + 0.935f, back + 0.08f}, {0.215f, 0.06f, 0.24f}, look.hair);
  m.Box({x, seat + 0.84f, back - 0.02f}, {0.215f, 0.2f, 0.05f}, look.hair);
  // Arms from the shoulders; the hands at ten to two on the wheel, or in the lap.
  for (float side : {-1.0f, 1.0f}) {
    const Vec3 shoulder{x + side * 0.25f, seat + 0.6f, back + 0.1f};
    const Vec3 elbow{x + side * 0.27f, seat + 0.36f, back + 0.3f};
    // Rim goes by the layout's wheel and ignores x, so steering only suits a figure seated behind
    // that wheel.
    const Vec3 hand = steering ? CabinShape::Rim(c, side > 0 ? 30.0f : 150.0f)
                               : Vec3{x + side * 0.12f, seat + 0.2f, back + 0.42f};
    m.Beam(shoulder, elbow, 0.1f, look.shirt);
    m.Beam(elbow, hand, 0.085f, look.skin);
  }
  return m;
}

}  // namespace content::level::trucks
