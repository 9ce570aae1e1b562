#pragma once
// A 5 x 7 block font for the words painted on the map's signs, boards and banners.
#include <string_view>

namespace content::scenery {

class Glyphs {
 public:
  static constexpr int kColumns = 5, kRows = 7;

  // Whether the cell (column from the left, row from the top) of c is inked; characters the
  // font lacks are blank.
  static bool Ink(char c, int column, int row);
  // Whether the point (u, v) of a box, both 0..1 with v up, falls on ink of text laid out in
  // one line across the box: glyphs as tall as the box, one blank column between them, the
  // line centred and shrunk to fit the box's aspect (width over height).
  static bool Covers(std::string_view text, float u, float v, float aspect);
};

}  // namespace content::scenery
