/*
 * Fits the parts under the body to the truck's physics tuning and cab layout, and appends them to
 * the TruckShape by surface. Add works out the chassis box's rear end and top once and hands them
 * to Frame and Rear, while BetweenAxles and Wheels go by the axles and the wheel radius instead.
 * The four steps share nothing but the shape they append to, so none relies on another having run.
 */
#include "content/level/trucks/ChassisShape.h"

#include <algorithm>

#include "content/level/trucks/TruckShape.h"

namespace content::level::trucks {
namespace {

using engine::Vec3;
using S = Surface;

constexpr render::Color kFull = render::Color::white;
constexpr float kRailX = 0.45f;  // the frame rails' middles
constexpr float kRailWidth = 0.16f;
// Trucks with side guards between their axles, in truck order.
constexpr bool kSideGuards[] = {true, false, true, false};

void Frame(TruckShape& s, float back, float top) {
  const vehicle::TruckTuning& t = s.tuning();
  const float front = s.cab().front - 0.3f;
  const float bottom = t.chassis.center.y - t.chassis.size.y / 2 + 0.05f;
  const float railTop = top - 0.12f;
  for (float side : {-1.0f, 1.0f})
    s[S::Frame].Box({side * kRailX, (bottom + railTop) / 2, (back + front) / 2},
                    {kRailWidth, railTop - bottom, front - back}, kFull);
  for (int k = 0; k < 4; ++k) {
    // Dividing by 3 puts the first and last of the four cross members 0.2 inside the rail ends.
    // Rails from -3 to 3 get them at -2.8, -0.93, 0.93 and 2.8.
    const float z = back + 0.2f + k * (front - back - 0.4f) / 3;
    s[S::Frame].Box({0, railTop - 0.1f, z}, {2 * kRailX, 0.12f, 0.1f}, kFull);
  }
}

// The tanks between the front axle and the first rear axle.
void BetweenAxles(TruckShape& s) {
  const vehicle::TruckTuning& t = s.tuning();
  const float r = t.wheelRadius;
  // Needs at least two axles, the front one first. The space runs from tyre to tyre with 0.15 of
  // clearance at both ends: axles at 2 and -1.5 with radius 0.5 leave -0.85 to 1.35, a gap of 2.2,
  // and the tank takes its full 1.4 around 0.25.
  const float from = t.axles[1].z + r + 0.15f, to = t.axles[0].z - r - 0.15f;
  const float gap = to - from;
  // A short gap gets no tank and no box, and no side guards either, since those come after this
  // return.
  if (gap < 0.6f) return;
  const float length = std::min(1.4f, gap - 0.1f), mid = (from + to) / 2;
  const float x = t.halfTrack - 0.2f, y = 0.72f;
  s[S::Chrome].Cylinder({x, y, mid - length / 2}, {x, y, mid + length / 2}, 0.28f, 12, kFull);
  for (float dz : {-0.3f, 0.3f})
    s[S::Frame].Frustum({x, y, mid + dz * length - 0.03f}, {x, y, mid + dz * length + 0.03f}, 0.29f,
                        0.29f, 12, kFull, false, false);
  s[S::Frame].Box({-x, y + 0.05f, mid}, {0.42f, 0.45f, std::min(0.7f, length)}, kFull);
  // Kinds count from 1, so kind 1 reads entry 0. A new kind needs its own entry in the table.
  if (!kSideGuards[static_cast<int>(s.kind()) - 1]) return;
  for (float side : {-1.0f, 1.0f})
    for (float gy : {0.48f, 0.82f})
      s[S::Frame].Box({side * (t.halfTrack + 0.12f), gy, mid}, {0.04f, 0.09f, gap}, kFull);
}

void Wheels(TruckShape& s) {
  const vehicle::TruckTuning& t = s.tuning();
  const float r = t.wheelRadius;
  for (float side : {-1.0f, 1.0f}) {
    // Fenders over the front wheels, under the cab's floor.
    s[S::Frame].Box({side * t.halfTrack, s.cab().floor - 0.05f, t.axles[0].z},
                    {0.46f, 0.06f, 2 * r + 0.2f}, kFull);
    // Mud flaps behind the front wheels and the last axle.
    s[S::Rubber].Box({side * t.halfTrack, 0.55f, t.axles[0].z - r - 0.12f}, {0.4f, 0.55f, 0.03f},
                     kFull);
    // Indexing by axleCount finds the rearmost axle: entry 1 on a two-axle truck, entry 2 with
    // three.
    s[S::Rubber].Box({side * t.halfTrack, 0.52f, t.axles[t.axleCount - 1].z - r - 0.14f},
                     {0.56f, 0.64f, 0.03f}, kFull);
  }
}

void Rear(TruckShape& s, float back, float top) {
  // Half the bar's depth is added, so its rear face ends flush with the chassis.
  const float z = back + 0.06f;
  s[S::Frame].Box({0, 0.58f, z}, {2.1f, 0.14f, 0.12f}, kFull);
  for (float side : {-1.0f, 1.0f}) {
    s[S::Frame].Box({side * kRailX, 0.8f, z}, {0.1f, 0.36f, 0.1f}, kFull);
    s[S::Frame].Box({side * 0.86f, top - 0.3f, back + 0.03f}, {0.44f, 0.2f, 0.06f}, kFull);
    // The lamp's centre lies 5 mm behind the housing's face, so it shows 15 mm of its depth and is
    // not buried. It goes through AddLamp, not into a surface's mesh like the housing.
    s.AddLamp({{side * 0.86f, top - 0.3f, back - 0.005f}, {0.36f, 0.13f, 0.02f}, true});
  }
  s[S::Chrome].Box({0, top - 0.32f, back}, {0.52f, 0.12f, 0.02f}, kFull);  // the number plate
}

}  // namespace

void ChassisShape::Add(TruckShape& s) {
  const vehicle::TruckTuning& t = s.tuning();
  const float back = t.chassis.center.z - t.chassis.size.z / 2;
  const float top = t.chassis.center.y + t.chassis.size.y / 2;
  Frame(s, back, top);
  BetweenAxles(s);
  Wheels(s);
  Rear(s, back, top);
}

}  // namespace content::level::trucks
