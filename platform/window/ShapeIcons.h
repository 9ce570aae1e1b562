#pragma once
#include <imgui.h>

#include <string_view>
#include <vector>

#include "platform/window/RoundedShapes.h"

namespace window {

// The shapes a Sprite can name instead of a texture, drawn as vectors in the
// image's colour (details in a darker shade of it), so that they stay sharp at
// any size. Icons keep their square proportions inside the widget; the plain
// shapes ("square", "rounded", "capsule", "circle", "ring", "pedal-gas",
// "pedal-brake") fill it. Names() lists them all.
class ShapeIcons {
 public:
  // ImGui coordinates: min is the top left corner. With shapes, rounded boxes
  // and discs draw from their masks (fewer triangles).
  static bool Draw(ImDrawList& list, std::string_view shape, ImVec2 min, ImVec2 max, ImU32 color,
                   const RoundedShapes* shapes = nullptr);
  static bool Known(std::string_view shape);
  static std::vector<std::string_view> Names();
};

}  // namespace window
