/*
 * Builds the two meshes of the cab's interior from a CabLayout alone: x runs right, y up and z
 * toward the nose. Inside passes one PartMesh through Dashboard, SteeringWheel and Trim, which
 * only append pieces, so their order does not matter. Instruments fills a separate mesh and
 * repeats the dashboard's rear edge, so the dials land on the hood that Dashboard draws. Rim turns
 * an angle into a point on the leaning wheel, and both the wheel and the driver's hands are placed
 * with it.
 */
#include "content/level/trucks/CabinShape.h"

#include <cmath>
#include <numbers>

namespace content::level::trucks {
namespace {

using engine::Vec3;

constexpr render::Color kDash{0.19f, 0.2f, 0.22f};
constexpr render::Color kTrim{0.33f, 0.34f, 0.36f};
constexpr render::Color kLining{0.62f, 0.6f, 0.55f};
constexpr render::Color kDial{0.82f, 0.86f, 0.8f};
constexpr render::Color kScreen{0.2f, 0.42f, 0.62f};
constexpr render::Color kNeedle{0.95f, 0.35f, 0.1f};
constexpr render::Color kGrip{0.09f, 0.09f, 0.1f};
constexpr render::Color kMetal{0.62f, 0.64f, 0.68f};

void Dashboard(PartMesh& m, const CabLayout& c) {
  // The nose face stops 5 mm short of the front wall's inner side, so the two surfaces never
  // coincide and flicker.
  const float w = c.halfWidth - c.wall, rear = c.front - 0.45f, nose = c.front - c.wall - 0.005f;
  PartMesh::Corners k;
  // Bit 0 of i picks right, bit 1 up and bit 2 front. Corner 2 is the upper left rear at belt +
  // 0.06, corner 6 the one ahead of it at belt - 0.02, so the top falls 8 cm toward the
  // windscreen.
  for (int i = 0; i < 8; ++i) {
    const bool right = i & 1, up = i & 2, front = i & 4;
    const float y = up ? (front ? c.belt - 0.02f : c.belt + 0.06f) : c.floor + 0.25f;
    k[i] = {right ? w : -w, y, front ? nose : rear};
  }
  m.Hull(k, kDash);
  // The footwell's front wall under it.
  m.Box({0, c.floor + 0.13f, nose - 0.01f}, {2 * w, 0.26f, 0.02f}, kTrim);
  // The hood over the instruments before the driver.
  m.Box({c.driverX, c.belt + 0.1f, rear + 0.04f}, {0.5f, 0.1f, 0.14f}, kDash);
  // The gear lever beside the driver.
  const Vec3 lever{c.driverX + 0.42f, c.floor + 0.36f, c.seatZ + 0.52f};
  m.Beam(lever, lever + Vec3{0, 0.34f, -0.06f}, 0.03f, kMetal);
  m.Box(lever + Vec3{0, 0.36f, -0.065f}, {0.07f, 0.07f, 0.07f}, kGrip);
}

engine::Quat Lean() {
  return engine::AngleAxis(-CabinShape::kWheelLean, engine::kRight);
}

void SteeringWheel(PartMesh& m, const CabLayout& c) {
  const Vec3 centre = c.steeringWheel();
  constexpr int kSegments = 12;
  // Twelve chords of 30 degrees; the last ends at 360, which is the first one's start, and closes
  // the ring.
  for (int k = 0; k < kSegments; ++k)
    m.Beam(CabinShape::Rim(c, 360.0f * k / kSegments),
           CabinShape::Rim(c, 360.0f * (k + 1) / kSegments), 0.035f, kGrip);
  for (float spoke : {90.0f, 210.0f, 330.0f})
    m.Beam(centre, CabinShape::Rim(c, spoke), 0.03f, kDash);
  // The hub takes the lean as an angle instead of through Lean(), so both must use the same
  // constant and sign.
  m.Box(centre, {0.11f, 0.05f, 0.11f}, kDash, {-CabinShape::kWheelLean, 0, 0});
  // The column down into the dashboard.
  m.Beam(centre, centre + Lean() * Vec3(0.0f, -0.45f, 0.0f), 0.06f, kDash);
}

void Trim(PartMesh& m, const CabLayout& c) {
  const float w = c.halfWidth, wall = c.wall, top = c.glassTop();
  // The roof's lining, the back wall and the sides, just inside the outer panels.
  m.Box({0, top - 0.02f, (c.back + c.headerZ()) / 2}, {2 * (w - wall), 0.04f, c.headerZ() - c.back},
        kLining);
  m.Box({0, (c.floor + top) / 2, c.back + wall + 0.01f}, {2 * (w - wall), top - c.floor, 0.02f},
        kLining);
  for (float side : {-1.0f, 1.0f}) {
    // Half the panel's 0.05 thickness is taken off, which puts its outer face exactly on the
    // wall's inner side.
    const float x = side * (w - wall - 0.025f);
    m.Box({x, (c.floor + c.belt) / 2, (c.back + c.front) / 2},
          {0.05f, c.belt - c.floor, c.front - c.back - 2 * wall}, kTrim);
    m.Box({x - side * 0.04f, c.belt - 0.2f, c.seatZ + 0.45f}, {0.08f, 0.06f, 0.5f}, kDash);
    m.Box({x, (c.belt + top) / 2, c.back + wall + c.sleeper / 2}, {0.05f, top - c.belt, c.sleeper},
          kLining);
    // Over the windscreen pillars.
    PartMesh::Corners k;
    // Bit 0 means outer on the right side but inner on the left, so both mirrored pillars give
    // Hull their corners in the same left-to-right order.
    for (int i = 0; i < 8; ++i) {
      const bool outer = (i & 1) == (side > 0 ? 1 : 0);
      const bool up = i & 2, nose = i & 4;
      // The foot follows the front and the top follows the header, so the 6.5 cm deep strip slopes
      // with the windscreen.
      const float z = (up ? c.headerZ() : c.front) - wall - (nose ? 0.005f : 0.07f);
      k[i] = {side * (outer ? w - wall : w - c.pillar - 0.03f), up ? top : c.belt, z};
    }
    m.Hull(k, kTrim);
    // Sun visors folded up under the roof.
    m.Box({side * 0.5f, top - 0.06f, c.headerZ() - 0.2f}, {0.6f, 0.03f, 0.24f}, kTrim, {-10, 0, 0});
  }
  m.Box({0, top - 0.1f, c.headerZ() - 0.12f}, {0.26f, 0.08f, 0.03f}, kDash);  // the mirror
}

}  // namespace

Vec3 CabinShape::Rim(const CabLayout& c, float degrees) {
  // At 90 degrees the offset starts as (0, 0, 0.2); the 55 degree lean turns it into about 0.16 up
  // and 0.11 forward.
  const double turn = degrees * std::numbers::pi / 180;
  // In the wheel's own plane x runs right and z up the rim, before the plane leans back.
  return c.steeringWheel() + Lean() * Vec3(kWheelRadius * static_cast<float>(std::cos(turn)), 0.0f,
                                           kWheelRadius * static_cast<float>(std::sin(turn)));
}

PartMesh CabinShape::Instruments(const CabLayout& c) {
  PartMesh m("Instruments");
  // The 0.45 must match Dashboard's. The hood's near face lies at rear - 0.03, so each dial stands
  // 5 mm out of it.
  const float rear = c.front - 0.45f, face = rear - 0.03f;
  for (float dx : {-0.11f, 0.11f}) {
    const Vec3 at{c.driverX + dx, c.belt + 0.1f, face};
    m.Frustum(at + Vec3{0, 0, 0.005f}, at - Vec3{0, 0, 0.005f}, 0.042f, 0.042f, 10, kDial, false,
              true);
    // The needle floats 1 mm before its dial, and dx * 300 tilts the pair to -33 and 33 degrees.
    m.Box(at - Vec3{0, 0, 0.007f}, {0.006f, 0.034f, 0.002f}, kNeedle, {0, 0, dx * 300});
  }
  m.Box({0.05f, c.belt + 0.04f, rear - 0.005f}, {0.34f, 0.18f, 0.02f}, kScreen, {-12, 0, 0});
  return m;
}

PartMesh CabinShape::Inside(const CabLayout& c) {
  PartMesh m("CabinInside");
  Dashboard(m, c);
  SteeringWheel(m, c);
  Trim(m, c);
  return m;
}

}  // namespace content::level::trucks
