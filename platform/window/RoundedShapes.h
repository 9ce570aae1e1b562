#pragma once
#include <imgui.h>

#include <array>

namespace window {

// Rounded rectangles and discs drawn from quarter-disc masks kept in the UI's
// atlas: nine quads (18 triangles) whatever the radius, with the edges'
// softening in the mask. ImGui's own rounded fill makes a fan of every corner
// and rings the outline with a fringe for its anti-aliasing, some eighty
// triangles a shape, and a software rasteriser sets each up on the game's
// thread; a HUD is dozens of them.
class RoundedShapes {
 public:
  // Mask sides in texels; a corner draws from the smallest one at least as
  // large as its radius in pixels.
  static constexpr std::array<int, 4> kMaskSizes = {8, 16, 32, 64};

  // Reserves room for the masks in the atlas, before it is built.
  void AddTo(ImFontAtlas& atlas);
  // Paints the masks into the built atlas (its alpha pixels, before they are
  // widened to RGBA); until then, Fill draws with ImGui's own shapes.
  void Paint(ImFontAtlas& atlas);
  bool painted() const { return painted_; }

  // A rectangle rounded by `rounding` pixels at the corners `corners` names
  // (ImDrawFlags_RoundCorners*; 0 means all), as ImDrawList::AddRectFilled.
  void Fill(ImDrawList& dl, ImVec2 min, ImVec2 max, ImU32 color, float rounding,
            ImDrawFlags corners = 0) const;
  void Disc(ImDrawList& dl, ImVec2 centre, float radius, ImU32 color) const;

 private:
  struct Mask {
    int rect = -1;        // the atlas's custom rect
    ImVec2 outer, inner;  // uvs of the texel centres at the rounded and the full corner
  };
  std::array<Mask, kMaskSizes.size()> masks_{};
  bool painted_ = false;
};

}  // namespace window
