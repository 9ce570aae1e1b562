/*
 * Turns a rectangle, a colour and a state into layered ImGui draw commands for panels, buttons and
 * sliders. Each painter takes its sizes from the rectangle and `scale`, derives its shades from a
 * base or palette colour, and appends shapes from back to front, so the order of the calls is the
 * stacking order. Filled rounded shapes and discs go through `shapes`; outlines and the square
 * full-screen panel go straight to the draw list. No state is kept between calls.
 */
#include "platform/window/WidgetPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/window/Palette.h"

namespace window {

ImU32 WidgetPainter::ToU32(const render::Color& c) {
  return IM_COL32(render::Color::ToByte(c.r), render::Color::ToByte(c.g),
                  render::Color::ToByte(c.b), render::Color::ToByte(c.a));
}

// The blend's alpha is overwritten with 0.6 of the input's, so an opaque colour ends at 0.6 and a
// fully clear one stays clear.
render::Color WidgetPainter::Disabled(const render::Color& c) {
  const float grey = (c.r + c.g + c.b) / 3.0f;
  const render::Color toward = render::Color::Lerp(palette::kDisabled, {grey, grey, grey, 1}, 0.4f);
  render::Color out = render::Color::Lerp(c, toward, 0.75f);
  out.a = c.a * 0.6f;
  return out;
}

// Moves each channel the fraction k of its way to 1 and keeps alpha: 0.5 with k = 0.12 gives 0.56.
render::Color WidgetPainter::Lighter(const render::Color& c, float k) {
  return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}

render::Color WidgetPainter::Darker(const render::Color& c, float k) {
  return {c.r * (1 - k), c.g * (1 - k), c.b * (1 - k), c.a};
}

// The cap at 30% of the shorter side keeps small panels from turning into capsules: at scale 1,
// 100x40 gets 12 and 100x60 gets 14.
float WidgetPainter::PanelRounding(ImVec2 a, ImVec2 b, float scale) {
  return std::min(14.0f * scale, 0.3f * std::min(b.x - a.x, b.y - a.y));
}

// Half the shorter side is the most a corner can take, so low buttons become capsules: 200x30 at
// scale 1 gets 15.
float WidgetPainter::ButtonRounding(ImVec2 a, ImVec2 b, float scale) {
  return std::min(18.0f * scale, 0.5f * std::min(b.x - a.x, b.y - a.y));
}

float WidgetPainter::Stroke(float width) {
  return std::max(1.0f, std::round(width));
}

void WidgetPainter::Panel(ImDrawList& dl, const RoundedShapes& shapes, ImVec2 a, ImVec2 b,
                          const render::Color& c, float scale, bool fullScreen) {
  if (c.a <= 0.0f) return;
  if (fullScreen) {
    dl.AddRectFilled(a, b, ToU32(c));
    return;
  }
  const float r = PanelRounding(a, b, scale);
  const bool big = b.x - a.x > 160 * scale && b.y - a.y > 120 * scale;
  if (big) {
    const float drop = 6.0f * scale;
    // Only the strip from just above the bottom corners downwards is filled, as the panel drawn
    // next hides the rest. The shadow fades with the panel's own alpha.
    shapes.Fill(dl, {a.x, b.y - r - 1.0f}, {b.x, b.y + drop}, IM_COL32(0, 0, 0, 60 * c.a), r,
                ImDrawFlags_RoundCornersBottom);
  }
  shapes.Fill(dl, a, b, ToU32(c), r);
  if (big) {
    // A faint rim of light along the panel's edge, as on glass.
    dl.AddRect(a, b, ToU32({1, 1, 1, 0.14f * c.a}), r, 0, Stroke(1.5f * scale));
  }
}

void WidgetPainter::Button(ImDrawList& dl, const RoundedShapes& shapes, ImVec2 a, ImVec2 b,
                           const render::Color& base, ButtonLook look, float scale) {
  render::Color c = base;
  if (look == ButtonLook::Hovered) c = Lighter(base, 0.12f);
  if (look == ButtonLook::Pressed) c = Darker(base, 0.12f);
  if (look == ButtonLook::Disabled) c = Disabled(base);
  if (c.a <= 0.0f) return;
  const float lip = ButtonLip(scale);
  // At scale 1 the lip is 5 pixels and a pressed face sinks 4, so 1 pixel of lip still shows. Top
  // and bottom move together and the face keeps its height.
  const float sink = look == ButtonLook::Pressed ? lip * 0.8f : 0.0f;
  const float r = ButtonRounding(a, b, scale);
  const ImVec2 faceMin(a.x, a.y + sink), faceMax(b.x, b.y - lip + sink);
  // The shadow on the ground, the lip, then the face; the first two only where
  // they show below the face (a software rasteriser pays for every layer).
  const float drop = look == ButtonLook::Pressed ? 2.0f * scale : 5.0f * scale;
  // For a 100x60 button at scale 1 the face ends at 55 and r is 18, so the under-layers start at
  // 36, behind the rounded corners.
  const float underTop = std::max(faceMin.y, faceMax.y - r - 1.0f);
  shapes.Fill(dl, {a.x + 1.5f * scale, underTop}, {b.x - 1.5f * scale, b.y + drop},
              IM_COL32(0, 0, 0, 70 * c.a), r, ImDrawFlags_RoundCornersBottom);
  shapes.Fill(dl, {a.x, underTop}, b, ToU32(Darker(c, 0.38f)), r, ImDrawFlags_RoundCornersBottom);
  shapes.Fill(dl, faceMin, faceMax, ToU32(c), r);
  // Gloss over the upper part of the face.
  const float inset = 3.0f * scale;
  const float glossBottom = faceMin.y + (faceMax.y - faceMin.y) * 0.48f;
  // Faces too low to leave a visible strip between the insets get no gloss.
  if (glossBottom - faceMin.y > 2 * inset) {
    shapes.Fill(dl, {faceMin.x + inset, faceMin.y + inset}, {faceMax.x - inset, glossBottom},
                ToU32({1, 1, 1, 0.2f * c.a}), std::max(0.0f, r - inset),
                ImDrawFlags_RoundCornersTop);
  }
  // Runs from the face's top to the bottom of the lip, so one outline holds both.
  dl.AddRect(faceMin, b, ToU32(Darker(c, 0.55f)), r, 0, Stroke(1.6f * scale));
}

void WidgetPainter::Slider(ImDrawList& dl, const RoundedShapes& shapes, ImVec2 a, ImVec2 b, float t,
                           bool enabled, float scale) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float h = b.y - a.y;
  const float trackH = std::clamp(h * 0.36f, 6.0f * scale, 18.0f * scale);
  const float knobR = std::clamp(h * 0.5f, 9.0f * scale, 24.0f * scale);
  const float cy = (a.y + b.y) * 0.5f;
  // With a.x = 0, b.x = 200 and a knob radius of 20 the track runs from 10 to 190, and t = 0.25
  // puts the knob at 55.
  const float x0 = a.x + knobR * 0.5f, x1 = b.x - knobR * 0.5f;
  const float kx = x0 + (x1 - x0) * t;
  const render::Color fill = enabled ? palette::kAction : Disabled(palette::kAction);
  shapes.Fill(dl, {x0, cy - trackH * 0.5f}, {x1, cy + trackH * 0.5f}, ToU32(palette::kTrack),
              trackH * 0.5f);
  // At t = 0 the filled part has no width and is left out.
  if (kx > x0) {
    shapes.Fill(dl, {x0, cy - trackH * 0.5f}, {kx, cy + trackH * 0.5f}, ToU32(fill), trackH * 0.5f);
  }
  shapes.Disc(dl, {kx, cy + 3.0f * scale}, knobR, IM_COL32(0, 0, 0, 70));
  shapes.Disc(dl, {kx, cy}, knobR, ToU32(enabled ? palette::kText : palette::kDisabled));
  dl.AddCircle({kx, cy}, knobR * 0.62f, ToU32(fill), 0, std::max(2.0f, Stroke(3.5f * scale)));
}

}  // namespace window
