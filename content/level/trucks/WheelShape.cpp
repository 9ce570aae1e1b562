#include "content/level/trucks/WheelShape.h"

namespace content::level::trucks {

using engine::Vec3;

namespace {
constexpr render::Color kTyre{0.09f, 0.09f, 0.1f};
constexpr render::Color kRim{0.74f, 0.75f, 0.78f};
constexpr render::Color kHub{0.3f, 0.31f, 0.33f};
constexpr int kTyreSides = 10;
constexpr float kGroove = 0.03f;  // between the tyres of a pair
}  // namespace

PartMesh WheelShape::Wheel(const vehicle::TruckTuning& t, bool twin, float side) {
  PartMesh m("Wheel");
  const float r = t.wheelRadius;
  const float half = (twin ? kTwinWidth : kSingleWidth) / 2;
  const Vec3 in{-side * half, 0, 0}, out{side * half, 0, 0};
  if (twin) {
    // The groove between the pair stays open: it is too narrow to see into.
    const Vec3 mid{side * kGroove / 2, 0, 0};
    m.Frustum(in, -mid, r, r, kTyreSides, kTyre, true, false);
    m.Frustum(mid, out, r, r, kTyreSides, kTyre, false, true);
  } else {
    m.Frustum(in, out, r, r, kTyreSides, kTyre);
  }
  const Vec3 face{side * (half + 0.015f), 0, 0};
  m.Frustum(out - Vec3{side * 0.02f, 0, 0}, face, r * 0.62f, r * 0.6f, 8, kRim, false, true);
  m.Frustum(face, face + Vec3{side * 0.05f, 0, 0}, r * 0.24f, r * 0.2f, 6, kHub, false, true);
  // A bar across the rim shows the wheel turn.
  m.Box(face + Vec3{side * 0.01f, 0, 0}, {0.02f, r * 1.1f, 0.07f}, kHub);
  return m;
}

}  // namespace content::level::trucks
