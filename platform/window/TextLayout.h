#pragma once
#include <imgui.h>

#include <string_view>

#include "platform/ui/Text.h"
#include "platform/window/FontSet.h"

namespace window {

// A label laid out inside a box as a UI text is: wrapped at the box's width,
// each line aligned by the anchor, the block placed by it vertically (it may
// overflow the box up and down, never sideways unless one word is wider).
struct TextBlock {
  std::string_view text;
  float pixelSize = 14.0f;
  bool bold = false;
  ImU32 color = IM_COL32_WHITE;
  ui::TextAnchor alignment = ui::TextAnchor::UpperLeft;
  // A soft drop shadow (the UI gives light captions one, for the 3D behind them).
  bool shadow = false;
};

class TextLayout {
 public:
  static constexpr float kLineSpacing = 1.18f;

  // ImGui coordinates: min is the box's top left corner.
  static void Draw(ImDrawList& list, const FontSet& fonts, const TextBlock& block, ImVec2 min,
                   ImVec2 max);
  // The size the block takes when wrapped at wrapWidth (0: no wrapping).
  static ImVec2 Measure(const FontSet& fonts, const TextBlock& block, float wrapWidth);
};

}  // namespace window
