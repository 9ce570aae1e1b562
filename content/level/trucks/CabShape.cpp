#include "content/level/trucks/CabShape.h"

#include <algorithm>

#include "content/level/trucks/TruckShape.h"

namespace content::level::trucks {
namespace {

using engine::Vec3;
using S = Surface;

constexpr render::Color kFull = render::Color::white;
constexpr render::Color kShade{0.82f, 0.82f, 0.82f};  // faces a little darker than the paint

// What sets one cab apart from another.
struct CabStyle {
  float spoiler;    // height of the roof spoiler's back edge; 0: none
  bool visor;       // a sun visor over the windscreen
  bool beacon;      // an amber beacon on the roof
  bool sideStripe;  // a trim stripe along the cab's sides
  Surface bumper;   // dark steel or chrome
  float bumperHeight;
};
// In truck order.
constexpr CabStyle kStyles[] = {
    {0.38f, false, false, true, S::Frame, 0.38f},
    {0.0f, true, true, false, S::Frame, 0.48f},
    {0.45f, true, false, true, S::Chrome, 0.38f},
    {0.55f, false, false, true, S::Chrome, 0.40f},
};

constexpr float kBumperBottom = 0.5f;

void Panels(TruckShape& s, const CabLayout& c) {
  PartMesh& cab = s[S::Cab];
  const float w = c.halfWidth, wall = c.wall, top = c.glassTop();
  const float lower = c.belt - c.floor;
  // Below the windows: the nose, the doors and the back, open above so the seats show.
  cab.Box({0, (c.floor + c.belt) / 2, c.front - wall / 2}, {2 * w, lower, wall}, kFull);
  for (float side : {-1.0f, 1.0f}) {
    cab.Box({side * (w - wall / 2), (c.floor + c.belt) / 2, (c.back + c.front - wall) / 2},
            {wall, lower, c.front - wall - c.back}, kShade);
  }
  cab.Box({0, (c.floor + c.belt) / 2, c.back + wall / 2}, {2 * w - 2 * wall, lower, wall}, kShade);
  // The roof, the back wall above the windows and the closed rear part of the sides.
  cab.Box({0, c.roof - c.roofThickness / 2, (c.back + c.headerZ() + 0.02f) / 2},
          {2 * w, c.roofThickness, c.headerZ() + 0.02f - c.back}, kFull);
  cab.Box({0, (c.belt + top) / 2, c.back + wall / 2}, {2 * w, top - c.belt, wall}, kShade);
  for (float side : {-1.0f, 1.0f}) {
    cab.Box({side * (w - wall / 2), (c.belt + top) / 2, c.back + wall + c.sleeper / 2},
            {wall, top - c.belt, c.sleeper}, kShade);
  }
  // The windscreen pillars follow the rake.
  for (float side : {-1.0f, 1.0f}) {
    PartMesh::Corners k;
    for (int i = 0; i < 8; ++i) {
      const bool outer = (i & 1) == (side > 0 ? 1 : 0);
      const bool up = i & 2, nose = i & 4;
      const float z = (up ? c.headerZ() : c.front) - (nose ? 0.0f : wall);
      k[i] = {side * (outer ? w : w - c.pillar), up ? top : c.belt, z};
    }
    cab.Hull(k, kFull);
  }
}

void Windows(TruckShape& s, const CabLayout& c) {
  PartMesh& glass = s[S::Glass];
  const float x = c.halfWidth - c.pillar, top = c.glassTop();
  const float foot = c.front - c.wall / 2, head = c.headerZ() - c.wall / 2;
  glass.Quad({-x, c.belt, foot}, {x, c.belt, foot}, {x, top, head}, {-x, top, head}, kFull);
  const float rear = c.back + c.wall + c.sleeper;
  for (float side : {-1.0f, 1.0f}) {
    const float sx = side * (c.halfWidth - c.wall / 2);
    const Vec3 rb{sx, c.belt, rear}, fb{sx, c.belt, c.front - c.wall};
    const Vec3 ft{sx, top, c.headerZ() - c.wall}, rt{sx, top, rear};
    if (side > 0) {
      glass.Quad(rb, rt, ft, fb, kFull);
    } else {
      glass.Quad(rb, fb, ft, rt, kFull);
    }
  }
}

void Nose(TruckShape& s, const CabLayout& c, const CabStyle& style) {
  const vehicle::TruckTuning& t = s.tuning();
  const float w = c.halfWidth;
  // The apron under the cab's nose, in front of the front wheels, holds the headlamps.
  const float apronBack = std::max(c.front - 0.34f, t.axles[0].z + t.wheelRadius + 0.1f);
  const float apronBottom = kBumperBottom + style.bumperHeight - 0.04f;
  s[S::Cab].Box({0, (apronBottom + c.floor) / 2, (apronBack + c.front) / 2},
                {2 * w, c.floor - apronBottom, c.front - apronBack}, kFull);
  const float lampY = (apronBottom + c.floor) / 2 + 0.02f;
  for (float side : {-1.0f, 1.0f}) {
    s[S::Frame].Box({side * (w - 0.33f), lampY, c.front + 0.005f}, {0.5f, 0.26f, 0.02f}, kFull);
    s.AddLamp({{side * (w - 0.36f), lampY, c.front + 0.02f}, {0.38f, 0.18f, 0.02f}, false});
    s[S::Marker].Box({side * (w - 0.06f), lampY, c.front + 0.015f}, {0.1f, 0.18f, 0.02f}, kFull);
  }
  // The grille between the lamps and the windscreen, with bright slats.
  const float grilleBottom = c.floor + 0.08f, grilleTop = c.belt - 0.1f;
  s[S::Frame].Box({0, (grilleBottom + grilleTop) / 2, c.front + 0.01f},
                  {1.25f, grilleTop - grilleBottom, 0.02f}, kFull);
  for (int k = 0; k < 4; ++k) {
    const float y = grilleBottom + (k + 0.5f) * (grilleTop - grilleBottom) / 4;
    s[S::Chrome].Box({0, y, c.front + 0.025f}, {1.2f, 0.05f, 0.015f}, kFull);
  }
  // The bumper, its trim line and fog lamps.
  const float h = style.bumperHeight;
  s[style.bumper].Box({0, kBumperBottom + h / 2, c.front + 0.02f}, {2 * w + 0.04f, h, 0.24f},
                      kFull);
  s[S::Trim].Box({0, kBumperBottom + h * 0.72f, c.front + 0.145f}, {2 * w + 0.05f, 0.05f, 0.012f},
                 kFull);
  for (float side : {-1.0f, 1.0f})
    s.AddLamp({{side * (w - 0.32f), kBumperBottom + h * 0.35f, c.front + 0.14f},
               {0.2f, 0.1f, 0.012f},
               false});
}

void Fittings(TruckShape& s, const CabLayout& c, const CabStyle& style) {
  const float w = c.halfWidth;
  for (float side : {-1.0f, 1.0f}) {
    // Mirrors on two arms from the windscreen pillar.
    for (float dy : {0.12f, 0.56f})
      s[S::Chrome].Box({side * (w + 0.13f), c.belt + dy, c.front - 0.18f}, {0.26f, 0.035f, 0.035f},
                       kFull);
    s[S::Frame].Box({side * (w + 0.27f), c.belt + 0.34f, c.front - 0.2f}, {0.07f, 0.54f, 0.22f},
                    kFull);
    s[S::Chrome].Box({side * (w + 0.27f), c.belt + 0.34f, c.front - 0.315f}, {0.064f, 0.5f, 0.012f},
                     kFull);  // the glass, toward the driver
    s[S::Chrome].Box({side * (w + 0.008f), c.belt - 0.12f, c.back + c.sleeper + 0.2f},
                     {0.016f, 0.04f, 0.18f}, kFull);  // the door handle
    if (style.sideStripe)
      s[S::Trim].Box({side * (w + 0.006f), c.belt - 0.32f, (c.back + c.front) / 2},
                     {0.012f, 0.1f, c.front - c.back - 0.02f}, kFull);
  }
  // The exhaust stack rises behind the cab's right corner.
  const float stackX = w - 0.16f, stackZ = c.back - 0.05f;
  s[S::Chrome].Cylinder({stackX, c.floor - 0.1f, stackZ}, {stackX, c.roof + 0.3f, stackZ}, 0.045f,
                        8, kFull);
}

void Roof(TruckShape& s, const CabLayout& c, const CabStyle& style) {
  const float w = c.halfWidth;
  if (style.spoiler > 0) {
    // A wedge that rises to the back, narrower at the top.
    PartMesh::Corners k;
    for (int i = 0; i < 8; ++i) {
      const bool right = i & 1, up = i & 2, nose = i & 4;
      const float x = (up ? w - 0.22f : w - 0.06f) * (right ? 1.0f : -1.0f);
      const float y = c.roof + (up ? (nose ? 0.05f : style.spoiler) : 0.0f);
      const float z = nose ? c.headerZ() - 0.12f : c.back + 0.04f;
      k[i] = {x, y, z};
    }
    s[S::Trim].Hull(k, kFull);
  }
  if (style.visor)
    s[S::Trim].Box({0, c.roof - 0.01f, c.headerZ() + 0.14f}, {2 * w, 0.05f, 0.34f}, kFull,
                   {8, 0, 0});
  if (style.beacon) {
    s[S::Frame].Box({0, c.roof + 0.03f, c.back + 0.35f}, {0.5f, 0.06f, 0.2f}, kFull);
    for (float side : {-1.0f, 1.0f})
      s[S::Marker].Box({side * 0.16f, c.roof + 0.11f, c.back + 0.35f}, {0.14f, 0.1f, 0.14f}, kFull);
  }
  // Marker lamps along the roof's front edge.
  for (int k = -2; k <= 2; ++k)
    s[S::Marker].Box({k * 0.3f, c.roof + 0.02f, c.headerZ() - 0.04f}, {0.12f, 0.04f, 0.06f}, kFull);
}

void Seats(TruckShape& s, const CabLayout& c) {
  PartMesh& seat = s[S::Seat];
  seat.Box({0, c.floor + 0.03f, (c.back + c.front) / 2},
           {2 * c.halfWidth - 2 * c.wall, 0.06f, c.front - c.back - 2 * c.wall}, kShade);
  // The engine's hump between the seats.
  seat.Box({0, c.floor + 0.2f, (c.back + c.front) / 2 - 0.1f}, {0.5f, 0.34f, 1.0f}, kShade);
  for (float x : {c.driverX, c.passengerX}) {
    seat.Box({x, c.seatHeight - 0.07f, c.seatZ + 0.26f}, {0.52f, 0.14f, 0.52f}, kFull);
    seat.Box({x, c.seatHeight + 0.36f, c.seatZ - 0.04f}, {0.52f, 0.72f, 0.13f}, kFull, {-8, 0, 0});
    s[S::Frame].Box({x, (c.floor + c.seatHeight - 0.14f) / 2, c.seatZ + 0.26f},
                    {0.3f, c.seatHeight - 0.14f - c.floor, 0.3f}, kFull);
  }
}

}  // namespace

void CabShape::Add(TruckShape& s) {
  const CabLayout& c = s.cab();
  const CabStyle& style = kStyles[static_cast<int>(s.kind()) - 1];
  Panels(s, c);
  Windows(s, c);
  Nose(s, c, style);
  Fittings(s, c, style);
  Roof(s, c, style);
  Seats(s, c);
}

}  // namespace content::level::trucks
