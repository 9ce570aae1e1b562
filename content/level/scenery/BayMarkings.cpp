#include "content/level/scenery/BayMarkings.h"

#include <string>

#include "content/level/scenery/Glyphs.h"
#include "content/level/scenery/SceneryAtlas.h"

namespace content::scenery {
namespace {

using engine::Vec3;
using render::Color;

constexpr Color kBayRed{0.72f, 0.16f, 0.12f}, kPaint{0.97f, 0.96f, 0.9f};
constexpr Color kPost{0.55f, 0.57f, 0.6f}, kDecal{1, 1, 1};
constexpr float kLine = 0.22f;  // metres, the edging's width
constexpr float kCoat = 0.012f;  // each coat's thickness; the letters lie on the box
constexpr float kSurface = 0.045f;  // the road's top over its centre line
constexpr float kLetterShare = 0.7f;  // of the box's length the word spans

void Flat(MeshMerger& m, float x, float z, float w, float l, float level, const Color& c) {
  m.Box({x, kSurface + kCoat * (level + 0.5f), z}, {w, kCoat, l}, c);
}

// The word across the box, reading left to right for a driver arriving along +z; its glyphs
// long along the road, as road words are, so they read from a low seat.
void Word(MeshMerger& m, const char* word, float cx, float width, float length) {
  const int letters = static_cast<int>(std::char_traits<char>::length(word));
  const int columns = letters * Glyphs::kColumns + (letters - 1);
  const float cell = width / columns;
  const float row = length / Glyphs::kRows;
  for (int i = 0; i < letters; ++i)
    for (int c = 0; c < Glyphs::kColumns; ++c)
      for (int r = 0; r < Glyphs::kRows; ++r) {
        if (!Glyphs::Ink(word[i], c, r)) continue;
        const float x = cx - width * 0.5f + (i * (Glyphs::kColumns + 1) + c + 0.5f) * cell;
        const float z = length * 0.5f - (r + 0.5f) * row;  // row 0 is the top, the far end
        Flat(m, x, z, cell * 1.02f, row * 1.02f, 2, kPaint);
      }
}

}  // namespace

void BayMarkings::Paint(MeshMerger& m, const StationBay& bay, float roadWidth) {
  const float cx = bay.paintCentre.x, w = bay.paintSize.x, l = bay.paintSize.y;
  Flat(m, cx, 0, w, l, 0, kBayRed);
  for (float s : {-1.0f, 1.0f}) {
    Flat(m, cx + s * (w - kLine) * 0.5f, 0, kLine, l, 1, kPaint);
    Flat(m, cx, s * (l - kLine) * 0.5f, w, kLine, 1, kPaint);
  }
  Word(m, "FUEL", cx, w - 4 * kLine, l * kLetterShare);

  // The sign at the bay's near end, beside the road on the pumps' side, facing arriving trucks.
  const float roadside = bay.paintCentre.x + bay.side * (roadWidth * 0.25f + 1.0f);
  const Vec3 post{roadside, 0, -l * 0.5f - 1.5f};
  m.Box(post + Vec3(0, 1.6f, 0), {0.16f, 3.2f, 0.16f}, kPost);
  m.Box(post + Vec3(0, 3.6f, 0.06f), {1.7f, 1.7f, 0.1f}, kBayRed);
  m.Panel(post + Vec3(0, 3.6f, -0.01f), {1, 0, 0}, {0, 1, 0}, 0.78f, 0.78f, kDecal,
          SceneryAtlas::Rect(Decal::FuelSign));
}

}  // namespace content::scenery
