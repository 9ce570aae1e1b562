#pragma once
#include <imgui.h>

#include <string>
#include <vector>

namespace window {

// DejaVu Sans, regular and bold, baked at a few sizes into the ImGui atlas so
// that any text size draws from a bake at or just above it (glyphs shrink
// cleanly, they blur when stretched). Without the font files ImGui's own font
// stands in, and `fallback()` says so.
class FontSet {
 public:
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr float kBakedSizes[] = {16.0f, 24.0f, 36.0f, 54.0f};

  // Adds the fonts to the atlas (before it is built).
  void Load(ImFontAtlas& atlas);
  // The bake to draw text of pixelSize with.
  ImFont* Pick(float pixelSize, bool bold) const;
  bool fallback() const { return fallback_; }
  const std::string& problem() const { return problem_; }

 private:
  static constexpr int kSizes = sizeof(kBakedSizes) / sizeof(kBakedSizes[0]);
  std::vector<char> regularData_, boldData_;
  ImFont* regular_[kSizes] = {};
  ImFont* bold_[kSizes] = {};
  bool fallback_ = false;
  std::string problem_;
};

}  // namespace window
