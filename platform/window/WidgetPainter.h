#pragma once
#include <imgui.h>

#include "platform/render/Color.h"
#include "platform/window/RoundedShapes.h"

namespace window {

// How a button shows the player what it will do.
enum class ButtonLook { Normal, Hovered, Pressed, Disabled };

// The game's widget looks, drawn with ImGui draw lists in screen pixels (ImGui
// coordinates: min is the top left). `scale` is the canvas's pixels per
// reference pixel, so bevels and shadows keep their proportions at any size.
// Rounded parts draw through `shapes`, and outlines are whole pixels wide (ImGui
// then strokes them from its atlas, with a third of the triangles).
class WidgetPainter {
 public:
  static ImU32 ToU32(const render::Color& c);
  // A disabled widget's colour: mostly grey, half transparent.
  static render::Color Disabled(const render::Color& c);
  static render::Color Lighter(const render::Color& c, float k);
  static render::Color Darker(const render::Color& c, float k);

  // The corner radius of a plain panel or a button of that size.
  static float PanelRounding(ImVec2 min, ImVec2 max, float scale);
  static float ButtonRounding(ImVec2 min, ImVec2 max, float scale);
  // How far a button's face sinks when pressed (its lip height).
  static float ButtonLip(float scale) { return 5.0f * scale; }

  // A plain image: a rounded panel; big ones cast a soft shadow. A full-screen
  // one has square corners.
  static void Panel(ImDrawList& dl, const RoundedShapes& shapes, ImVec2 min, ImVec2 max,
                    const render::Color& c, float scale, bool fullScreen);
  // A raised, rounded button face with a darker lip under it, a gloss and an
  // outline; pressed, it sits down on its lip.
  static void Button(ImDrawList& dl, const RoundedShapes& shapes, ImVec2 min, ImVec2 max,
                     const render::Color& c, ButtonLook look, float scale);
  // A capsule track, its filled part up to `t` (0..1) and a round knob.
  static void Slider(ImDrawList& dl, const RoundedShapes& shapes, ImVec2 min, ImVec2 max, float t,
                     bool enabled, float scale);
  // An outline's width in whole pixels, at least one.
  static float Stroke(float width);
};

}  // namespace window
