/*
 * Draws named icons out of ImGui primitives, so that they need no image and stay sharp at any
 * size. Draw first tries the plain shapes, which fill the whole widget, then looks the name up in
 * a table of painters, which work in a unit square centred in the widget. A Pen carries the
 * square, the colour, a darker shade of it and the optional RoundedShapes to each painter. Later
 * calls cover earlier ones, so painters lay down the body first and cut details into it with the
 * dark shade.
 */
#include "platform/window/ShapeIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>

#include "platform/window/WidgetPainter.h"

namespace window {
namespace {

// Scales the colour and keeps alpha, so the details of a translucent icon are as translucent as
// its body.
ImU32 Shade(ImU32 c, float k) {
  ImVec4 v = ImGui::ColorConvertU32ToFloat4(c);
  return ImGui::ColorConvertFloat4ToU32({v.x * k, v.y * k, v.z * k, v.w});
}

// Strokes in whole pixels, which ImGui draws with a third of the triangles.
float Stroke(float width) {
  return WidgetPainter::Stroke(width);
}

// Goes through the RoundedShapes when there are any and falls back to ImGui's own rounding when
// the pointer is null. Corner flags of 0 round all four corners in ImGui.
void FillBox(ImDrawList& dl, const RoundedShapes* shapes, ImVec2 a, ImVec2 b, ImU32 c, float round,
             ImDrawFlags corners = 0) {
  if (shapes) {
    shapes->Fill(dl, a, b, c, round, corners);
  } else {
    dl.AddRectFilled(a, b, c, round, corners);
  }
}

void FillDisc(ImDrawList& dl, const RoundedShapes* shapes, ImVec2 centre, float r, ImU32 c) {
  if (shapes) {
    shapes->Disc(dl, centre, r, c);
  } else {
    dl.AddCircleFilled(centre, r, c);
  }
}

// Draws in a unit square (x right, y down) mapped onto the icon's square.
struct Pen {
  // The pen borrows the draw list and the shapes, so it must not outlive the call it is made for.
  ImDrawList& dl;
  ImVec2 o;
  float s;
  // dark is the colour for holes and grooves drawn over col; nothing is really cut out, so what
  // lies behind the icon does not show through.
  ImU32 col, dark;
  const RoundedShapes* shapes;

  // With o at (30, 0) and s at 40, the middle (0.5, 0.5) lands on (50, 20).
  ImVec2 P(float x, float y) const { return {o.x + x * s, o.y + y * s}; }
  float L(float v) const { return v * s; }
  void Circle(float x, float y, float r, ImU32 c) const { FillDisc(dl, shapes, P(x, y), L(r), c); }
  void Ring(float x, float y, float r, float t, ImU32 c) const {
    dl.AddCircle(P(x, y), L(r), c, 0, Stroke(L(t)));
  }
  void Box(float x0, float y0, float x1, float y1, float round, ImU32 c) const {
    FillBox(dl, shapes, P(x0, y0), P(x1, y1), c, L(round));
  }
  // The points must form a convex outline, listed clockwise on the screen, which ImGui needs to
  // put the soft edge on the outside. A list may hold at most 16 points, the size of the buffer.
  void Poly(std::initializer_list<ImVec2> pts, ImU32 c) const {
    ImVec2 buf[16];
    int n = 0;
    for (const ImVec2& p : pts) buf[n++] = P(p.x, p.y);
    dl.AddConvexPolyFilled(buf, n, c);
  }
  // Unlike Poly, this takes points in any shape, as they are only joined by strokes; the limit of
  // 16 is the same.
  void Lines(std::initializer_list<ImVec2> pts, float t, ImU32 c, bool closed = false) const {
    ImVec2 buf[16];
    int n = 0;
    for (const ImVec2& p : pts) buf[n++] = P(p.x, p.y);
    dl.AddPolyline(buf, n, c, closed ? ImDrawFlags_Closed : 0, Stroke(L(t)));
  }
  void Line(float x0, float y0, float x1, float y1, float t, ImU32 c) const {
    dl.AddLine(P(x0, y0), P(x1, y1), c, Stroke(L(t)));
  }
  // Angles in degrees, 0 pointing right, turning clockwise on the screen.
  void Arc(float x, float y, float r, float a0, float a1, float t, ImU32 c) const {
    constexpr float k = std::numbers::pi_v<float> / 180.0f;
    // PathArcTo adds to the draw list's current path and PathStroke draws and clears it, so the
    // two must stay together. Since y points down, an arc from 180 to 360 passes over the top.
    dl.PathArcTo(P(x, y), L(r), a0 * k, a1 * k, 24);
    dl.PathStroke(c, 0, Stroke(L(t)));
  }
};

// Builds ten points around the centre, tips at even places and notches at odd ones, starting with
// the tip at the top.
void Star(const Pen& p, bool filled) {
  ImVec2 pts[10];
  for (int i = 0; i < 10; ++i) {
    const float a = (-90.0f + 36.0f * i) * std::numbers::pi_v<float> / 180.0f;
    const float r = i % 2 ? 0.21f : 0.48f;
    // The centre sits at 0.53 because the star reaches further up than down: the top tip is at
    // 0.05 and the lower ones near 0.92.
    pts[i] = p.P(0.5f + r * std::cos(a), 0.53f + r * std::sin(a));
  }
  if (!filled) {
    p.dl.AddPolyline(pts, 10, p.col, ImDrawFlags_Closed, Stroke(p.L(0.07f)));
    return;
  }
  // A star is not convex: its inner pentagon, then a triangle per point.
  ImVec2 inner[5];
  for (int i = 0; i < 5; ++i) inner[i] = pts[i * 2 + 1];
  p.dl.AddConvexPolyFilled(inner, 5, p.col);
  // Each triangle joins a tip to the notches on either side. For i = 0 these are points 9, 0 and
  // 1; adding 9 instead of subtracting 1 keeps the index from going negative.
  for (int i = 0; i < 5; ++i)
    p.dl.AddTriangleFilled(pts[(i * 2 + 9) % 10], pts[i * 2], pts[i * 2 + 1], p.col);
}

// The angle is in radians and turns clockwise on the screen: at a quarter turn the tip (0.94, 0.5)
// moves to (0.5, 0.94), pointing down.
void Arrow(const Pen& p, float angle) {
  // Drawn pointing right, then turned about the centre.
  const float c = std::cos(angle), s = std::sin(angle);
  auto R = [&](float x, float y) {
    const float dx = x - 0.5f, dy = y - 0.5f;
    return ImVec2(0.5f + dx * c - dy * s, 0.5f + dx * s + dy * c);
  };
  p.Poly({R(0.08f, 0.36f), R(0.52f, 0.36f), R(0.52f, 0.64f), R(0.08f, 0.64f)}, p.col);
  // The head starts at 0.46, inside the shaft that ends at 0.52, so no seam shows between their
  // soft edges.
  p.Poly({R(0.46f, 0.12f), R(0.94f, 0.5f), R(0.46f, 0.88f)}, p.col);
}

void Chevron(const Pen& p, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  auto R = [&](float x, float y) {
    const float dx = x - 0.5f, dy = y - 0.5f;
    return ImVec2(0.5f + dx * c - dy * s, 0.5f + dx * s + dy * c);
  };
  // Left open at the back, so only the two arms of the angle are stroked; the turn is the same as
  // in Arrow.
  p.Lines({R(0.34f, 0.16f), R(0.68f, 0.5f), R(0.34f, 0.84f)}, 0.16f, p.col);
}

void Speaker(const Pen& p) {
  p.Box(0.1f, 0.36f, 0.3f, 0.64f, 0.03f, p.col);
  p.Poly({{0.28f, 0.36f}, {0.52f, 0.14f}, {0.52f, 0.86f}, {0.28f, 0.64f}}, p.col);
}

void Notes(const Pen& p) {
  p.Circle(0.28f, 0.76f, 0.13f, p.col);
  p.Circle(0.74f, 0.68f, 0.13f, p.col);
  p.Box(0.35f, 0.18f, 0.41f, 0.76f, 0.0f, p.col);
  p.Box(0.81f, 0.10f, 0.87f, 0.68f, 0.0f, p.col);
  // The beam slants up to the right and covers the tops of both stems.
  p.Poly({{0.35f, 0.18f}, {0.87f, 0.08f}, {0.87f, 0.22f}, {0.35f, 0.32f}}, p.col);
}

void Slash(const Pen& p) {
  p.Line(0.12f, 0.12f, 0.88f, 0.88f, 0.1f, p.col);
}

using Painter = std::function<void(const Pen&)>;
// The name is a view, so it must refer to text that lasts as long as the table, as the string
// literals below do.
struct Entry {
  std::string_view name;
  Painter paint;
};
constexpr float kPi = std::numbers::pi_v<float>;

// Built on the first call and kept for the rest of the program, so pointers to its entries stay
// valid. The order here is also the order in which Names lists them.
const std::vector<Entry>& Table() {
  static const std::vector<Entry> table = {
      {"triangle",
       [](const Pen& p) {
         p.Poly({{0.5f, 0.1f}, {0.92f, 0.88f}, {0.08f, 0.88f}}, p.col);
       }},
      {"arrow-right", [](const Pen& p) { Arrow(p, 0); }},
      {"arrow-down", [](const Pen& p) { Arrow(p, kPi / 2); }},
      {"arrow-left", [](const Pen& p) { Arrow(p, kPi); }},
      {"arrow-up", [](const Pen& p) { Arrow(p, -kPi / 2); }},
      {"chevron-right", [](const Pen& p) { Chevron(p, 0); }},
      {"chevron-down", [](const Pen& p) { Chevron(p, kPi / 2); }},
      {"chevron-left", [](const Pen& p) { Chevron(p, kPi); }},
      {"chevron-up", [](const Pen& p) { Chevron(p, -kPi / 2); }},
      {"steering-wheel",
       [](const Pen& p) {
         p.Ring(0.5f, 0.5f, 0.4f, 0.12f, p.col);
         p.Circle(0.5f, 0.5f, 0.13f, p.col);
         p.Line(0.14f, 0.46f, 0.86f, 0.46f, 0.09f, p.col);
         p.Line(0.5f, 0.5f, 0.5f, 0.88f, 0.1f, p.col);
         // The dark hub goes last, or the spokes would run across it.
         p.Circle(0.5f, 0.5f, 0.06f, p.dark);
       }},
      {"star", [](const Pen& p) { Star(p, true); }},
      {"star-empty", [](const Pen& p) { Star(p, false); }},
      {"lock",
       [](const Pen& p) {
         // The shackle is the upper half of a circle ending at x 0.3 and 0.7; the two short lines
         // carry it down to 0.48, just inside the body that begins at 0.46.
         p.Arc(0.5f, 0.4f, 0.2f, 180, 360, 0.09f, p.col);
         p.Line(0.3f, 0.4f, 0.3f, 0.48f, 0.09f, p.col);
         p.Line(0.7f, 0.4f, 0.7f, 0.48f, 0.09f, p.col);
         p.Box(0.18f, 0.46f, 0.82f, 0.9f, 0.07f, p.col);
         p.Circle(0.5f, 0.64f, 0.06f, p.dark);
         p.Box(0.475f, 0.64f, 0.525f, 0.78f, 0.0f, p.dark);
       }},
      {"play",
       [](const Pen& p) {
         p.Poly({{0.24f, 0.1f}, {0.9f, 0.5f}, {0.24f, 0.9f}}, p.col);
       }},
      {"pause",
       [](const Pen& p) {
         p.Box(0.2f, 0.12f, 0.42f, 0.88f, 0.05f, p.col);
         p.Box(0.58f, 0.12f, 0.8f, 0.88f, 0.05f, p.col);
       }},
      {"stop", [](const Pen& p) { p.Box(0.16f, 0.16f, 0.84f, 0.84f, 0.08f, p.col); }},
      {"home",
       [](const Pen& p) {
         p.Poly({{0.5f, 0.08f}, {0.94f, 0.48f}, {0.06f, 0.48f}}, p.col);
         p.Box(0.18f, 0.44f, 0.82f, 0.9f, 0.03f, p.col);
         p.Box(0.41f, 0.6f, 0.59f, 0.9f, 0.02f, p.dark);
       }},
      {"restart",
       [](const Pen& p) {
         // The arc covers 290 degrees and leaves a gap at the upper left. It starts at -60
         // degrees, near (0.66, 0.25), which is where the arrowhead sits.
         p.Arc(0.5f, 0.53f, 0.32f, -60, 230, 0.12f, p.col);
         p.Poly({{0.6f, 0.04f}, {0.86f, 0.26f}, {0.56f, 0.4f}}, p.col);
       }},
      {"gear",
       [](const Pen& p) {
         // Eight teeth, 45 degrees apart, start at radius 0.2, so that the disc of radius 0.32
         // drawn next hides their inner ends.
         for (int i = 0; i < 8; ++i) {
           const float a = i * kPi / 4;
           p.Line(0.5f + 0.2f * std::cos(a), 0.5f + 0.2f * std::sin(a), 0.5f + 0.44f * std::cos(a),
                  0.5f + 0.44f * std::sin(a), 0.16f, p.col);
         }
         p.Circle(0.5f, 0.5f, 0.32f, p.col);
         p.Circle(0.5f, 0.5f, 0.13f, p.dark);
       }},
      {"music", [](const Pen& p) { Notes(p); }},
      {"music-off",
       [](const Pen& p) {
         Notes(p);
         Slash(p);
       }},
      {"sound",
       [](const Pen& p) {
         Speaker(p);
         p.Arc(0.52f, 0.5f, 0.18f, -50, 50, 0.07f, p.col);
         p.Arc(0.52f, 0.5f, 0.34f, -50, 50, 0.07f, p.col);
       }},
      {"sound-off",
       [](const Pen& p) {
         Speaker(p);
         // A small cross stands where the sound waves would be, so the speaker itself stays
         // uncovered.
         p.Line(0.64f, 0.36f, 0.9f, 0.64f, 0.08f, p.col);
         p.Line(0.64f, 0.64f, 0.9f, 0.36f, 0.08f, p.col);
       }},
      {"fuel",
       [](const Pen& p) {
         p.Box(0.14f, 0.1f, 0.6f, 0.9f, 0.06f, p.col);
         p.Box(0.22f, 0.2f, 0.52f, 0.42f, 0.03f, p.dark);
         // The hose leaves the pump's right side at 0.6, drops, and comes back up as one open
         // line.
         p.Lines({{0.6f, 0.3f}, {0.8f, 0.42f}, {0.8f, 0.76f}, {0.88f, 0.8f}, {0.88f, 0.3f}}, 0.06f,
                 p.col);
         p.Box(0.08f, 0.84f, 0.66f, 0.94f, 0.02f, p.col);
       }},
      {"coin",
       [](const Pen& p) {
         p.Circle(0.5f, 0.5f, 0.44f, p.col);
         p.Ring(0.5f, 0.5f, 0.33f, 0.06f, p.dark);
         p.Box(0.44f, 0.3f, 0.56f, 0.7f, 0.03f, p.dark);
       }},
      {"check",
       [](const Pen& p) {
         p.Lines({{0.12f, 0.52f}, {0.4f, 0.8f}, {0.88f, 0.22f}}, 0.16f, p.col);
       }},
      {"close",
       [](const Pen& p) {
         p.Line(0.18f, 0.18f, 0.82f, 0.82f, 0.16f, p.col);
         p.Line(0.18f, 0.82f, 0.82f, 0.18f, 0.16f, p.col);
       }},
      {"plus",
       [](const Pen& p) {
         p.Box(0.42f, 0.12f, 0.58f, 0.88f, 0.04f, p.col);
         p.Box(0.12f, 0.42f, 0.88f, 0.58f, 0.04f, p.col);
       }},
      {"minus", [](const Pen& p) { p.Box(0.12f, 0.42f, 0.88f, 0.58f, 0.04f, p.col); }},
      {"menu",
       [](const Pen& p) {
         // Bars 0.12 high at steps of 0.25 leave gaps of 0.13 between them.
         for (float y : {0.2f, 0.45f, 0.7f}) p.Box(0.12f, y, 0.88f, y + 0.12f, 0.05f, p.col);
       }},
      {"truck",
       [](const Pen& p) {
         p.Box(0.04f, 0.24f, 0.62f, 0.7f, 0.04f, p.col);
         p.Poly({{0.64f, 0.36f}, {0.82f, 0.36f}, {0.96f, 0.52f}, {0.96f, 0.7f}, {0.64f, 0.7f}},
                p.col);
         p.Poly({{0.7f, 0.42f}, {0.8f, 0.42f}, {0.88f, 0.52f}, {0.7f, 0.52f}}, p.dark);
         // Wheels come after the body, so that they overlap its lower edge, each with its dark hub
         // on top.
         for (float x : {0.2f, 0.46f, 0.8f}) {
           p.Circle(x, 0.76f, 0.11f, p.col);
           p.Circle(x, 0.76f, 0.05f, p.dark);
         }
       }},
      {"box",
       [](const Pen& p) {
         p.Box(0.1f, 0.16f, 0.9f, 0.86f, 0.05f, p.col);
         p.Box(0.43f, 0.16f, 0.57f, 0.86f, 0.0f, p.dark);
         p.Box(0.1f, 0.34f, 0.9f, 0.4f, 0.0f, p.dark);
       }},
      {"share",
       [](const Pen& p) {
         p.Line(0.28f, 0.5f, 0.72f, 0.24f, 0.07f, p.col);
         p.Line(0.28f, 0.5f, 0.72f, 0.76f, 0.07f, p.col);
         // Only the first element spells out the pair type; the others take theirs from it.
         for (auto [x, y] : {std::pair{0.28f, 0.5f}, {0.72f, 0.24f}, {0.72f, 0.76f}})
           p.Circle(x, y, 0.14f, p.col);
       }},
      {"trophy",
       [](const Pen& p) {
         // The handles are half circles open towards the cup, which is drawn afterwards and covers
         // their ends.
         p.Arc(0.22f, 0.32f, 0.14f, 90, 270, 0.07f, p.col);
         p.Arc(0.78f, 0.32f, 0.14f, -90, 90, 0.07f, p.col);
         p.Poly({{0.22f, 0.12f}, {0.78f, 0.12f}, {0.66f, 0.56f}, {0.34f, 0.56f}}, p.col);
         p.Box(0.44f, 0.54f, 0.56f, 0.76f, 0.0f, p.col);
         p.Box(0.28f, 0.76f, 0.72f, 0.9f, 0.03f, p.col);
       }},
      {"info",
       [](const Pen& p) {
         p.Circle(0.5f, 0.5f, 0.45f, p.col);
         p.Circle(0.5f, 0.28f, 0.07f, p.dark);
         p.Box(0.43f, 0.42f, 0.57f, 0.78f, 0.03f, p.dark);
       }},
      {"camera",
       [](const Pen& p) {
         p.Box(0.06f, 0.28f, 0.94f, 0.84f, 0.08f, p.col);
         p.Box(0.32f, 0.16f, 0.62f, 0.3f, 0.03f, p.col);
         p.Circle(0.5f, 0.56f, 0.19f, p.dark);
         // A disc in the main colour inside the dark one turns the hole into a ring around the
         // lens.
         p.Circle(0.5f, 0.56f, 0.11f, p.col);
       }},
      {"flag",
       [](const Pen& p) {
         p.Box(0.16f, 0.08f, 0.24f, 0.94f, 0.02f, p.col);
         p.Poly({{0.24f, 0.1f}, {0.88f, 0.16f}, {0.88f, 0.52f}, {0.24f, 0.46f}}, p.col);
       }},
      {"gauge",
       [](const Pen& p) {
         p.Arc(0.5f, 0.62f, 0.4f, 180, 360, 0.1f, p.col);
         p.Line(0.5f, 0.62f, 0.74f, 0.36f, 0.07f, p.col);
         p.Circle(0.5f, 0.62f, 0.08f, p.col);
       }},
      {"headlight",
       [](const Pen& p) {
         p.Arc(0.36f, 0.5f, 0.26f, 90, 270, 0.1f, p.col);
         p.Line(0.36f, 0.24f, 0.36f, 0.76f, 0.1f, p.col);
         // The rays fan out, as each end moves away from the middle by 0.4 of its offset: the one
         // at 0.26 ends at 0.164, and the one at 0.5 stays level.
         for (float y : {0.26f, 0.5f, 0.74f})
           p.Line(0.54f, y, 0.9f, y + (y - 0.5f) * 0.4f, 0.07f, p.col);
       }},
      {"tilt",
       [](const Pen& p) {
         p.Poly({{0.32f, 0.1f}, {0.9f, 0.32f}, {0.68f, 0.9f}, {0.1f, 0.68f}}, p.col);
         // A smaller dark square over the first leaves only a tilted frame.
         p.Poly({{0.36f, 0.2f}, {0.8f, 0.36f}, {0.64f, 0.8f}, {0.2f, 0.64f}}, p.dark);
       }},
      {"video",
       [](const Pen& p) {
         p.Box(0.06f, 0.2f, 0.94f, 0.8f, 0.1f, p.col);
         p.Poly({{0.4f, 0.34f}, {0.66f, 0.5f}, {0.4f, 0.66f}}, p.dark);
       }},
      {"map-pin",
       [](const Pen& p) {
         // At the triangle's top edge its half width is 0.28, and the disc there reaches about
         // 0.29, so the corners vanish under it and the sides run on smoothly.
         p.Poly({{0.22f, 0.46f}, {0.78f, 0.46f}, {0.5f, 0.94f}}, p.col);
         p.Circle(0.5f, 0.38f, 0.3f, p.col);
         p.Circle(0.5f, 0.38f, 0.12f, p.dark);
       }},
      {"heart",
       [](const Pen& p) {
         p.Circle(0.3f, 0.36f, 0.22f, p.col);
         p.Circle(0.7f, 0.36f, 0.22f, p.col);
         p.Poly({{0.1f, 0.44f}, {0.9f, 0.44f}, {0.5f, 0.9f}}, p.col);
       }},
      {"cart",
       [](const Pen& p) {
         p.Lines({{0.04f, 0.16f}, {0.2f, 0.16f}, {0.3f, 0.66f}, {0.82f, 0.66f}}, 0.07f, p.col);
         p.Poly({{0.24f, 0.26f}, {0.94f, 0.26f}, {0.84f, 0.56f}, {0.3f, 0.56f}}, p.col);
         p.Circle(0.36f, 0.82f, 0.08f, p.col);
         p.Circle(0.76f, 0.82f, 0.08f, p.col);
       }},
  };
  return table;
}

// Searches from the front, so the first of two equal names would win. Gives null for an unknown
// name.
const Entry* Find(std::string_view shape) {
  for (const Entry& e : Table())
    if (e.name == shape) return &e;
  return nullptr;
}

// Shapes that stretch over the whole widget.
bool DrawPlain(ImDrawList& dl, std::string_view shape, ImVec2 a, ImVec2 b, ImU32 col,
               const RoundedShapes* shapes) {
  // Rounding and stroke widths follow the shorter side m, so corners keep their look however far
  // the widget is stretched.
  const float w = b.x - a.x, h = b.y - a.y, m = std::min(w, h);
  const ImVec2 c((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
  if (shape == "square") {
    dl.AddRectFilled(a, b, col);
  } else if (shape == "rounded") {
    FillBox(dl, shapes, a, b, col, m * 0.25f);
  } else if (shape == "capsule") {
    FillBox(dl, shapes, a, b, col, m * 0.5f);
  } else if (shape == "circle") {
    if (shapes) {
      shapes->Disc(dl, c, m * 0.5f, col);
    } else {
      // The number of segments grows with the size but stays within 16 to 64: a side of 20 gives
      // 16, and one of 200 gives 64.
      dl.AddCircleFilled(c, m * 0.5f, col, std::clamp(static_cast<int>(m * 0.5f), 16, 64));
    }
  } else if (shape == "pedal-gas" || shape == "pedal-brake") {
    // A rubber pad with grooves across it, as tall or wide as the widget.
    FillBox(dl, shapes, a, b, col, m * 0.14f);
    const ImU32 groove = Shade(col, 0.6f);
    // About one groove per 0.16 of the shorter side, and at least two. A pad 50 wide and 100 high
    // gives 100 / 8 = 12, less one, so 11 grooves. The lower limit of 1 pixel keeps an empty
    // widget from dividing by zero.
    const int grooves = std::max(2, static_cast<int>(h / std::max(m * 0.16f, 1.0f)) - 1);
    for (int i = 1; i <= grooves; ++i) {
      // Dividing by one more than the count leaves an equal space above the first groove and below
      // the last.
      const float y = a.y + h * i / (grooves + 1);
      FillBox(dl, shapes, {a.x + w * 0.16f, y - m * 0.025f}, {b.x - w * 0.16f, y + m * 0.025f},
              groove, m * 0.02f);
    }
  } else if (shape == "ring") {
    // The radius 0.44 plus half the stroke, 0.06, makes 0.5, so apart from the rounding of the
    // stroke the ring just touches the widget's edge.
    dl.AddCircle(c, m * 0.44f, col, std::clamp(static_cast<int>(m * 0.5f), 16, 64),
                 Stroke(m * 0.12f));
  } else {
    // Tells Draw that nothing was drawn and that the table comes next.
    return false;
  }
  return true;
}

// Known and Names read this list, while DrawPlain compares the names itself, so a new plain shape
// has to be added in both places.
constexpr std::string_view kPlain[] = {"square", "rounded",   "capsule",    "circle",
                                       "ring",   "pedal-gas", "pedal-brake"};

}  // namespace

// Returns false for an unknown name and leaves the draw list as it was. A plain shape is tried
// first and would hide a table entry of the same name.
bool ShapeIcons::Draw(ImDrawList& dl, std::string_view shape, ImVec2 a, ImVec2 b, ImU32 col,
                      const RoundedShapes* shapes) {
  if (DrawPlain(dl, shape, a, b, col, shapes)) return true;
  const Entry* e = Find(shape);
  if (!e) return false;
  const float side = std::min(b.x - a.x, b.y - a.y);
  // Centres the square in the widget: from (0, 0) to (100, 40) the side is 40 and the origin is
  // (30, 0).
  const ImVec2 o((a.x + b.x - side) * 0.5f, (a.y + b.y - side) * 0.5f);
  e->paint(Pen{dl, o, side, col, Shade(col, 0.55f), shapes});
  return true;
}

// Answers without drawing, from the same names that Draw accepts.
bool ShapeIcons::Known(std::string_view shape) {
  return std::find(std::begin(kPlain), std::end(kPlain), shape) != std::end(kPlain) || Find(shape);
}

// Lists the plain shapes first, then the table in its own order. The views refer to string
// literals, so they stay valid after the call.
std::vector<std::string_view> ShapeIcons::Names() {
  std::vector<std::string_view> names(std::begin(kPlain), std::end(kPlain));
  for (const Entry& e : Table()) names.push_back(e.name);
  return names;
}

}  // namespace window
