/*
 * Splits text into lines and places them in a box through ImGui. Measure and Draw share Wrap, so
 * for the same block and wrap width they agree on the lines. A Line points into the caller's text
 * instead of copying it, so that text must outlive the lines.
 */
#include "platform/window/TextLayout.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace window {
namespace {

struct Line {
  const char* begin;
  const char* end;
  float width;
};

std::vector<Line> Wrap(const ImFont& font, float size, std::string_view text, float wrapWidth) {
  std::vector<Line> lines;
  const char* p = text.data();
  const char* const end = p + text.size();
  const float scale = size / font.FontSize;
  // One pass per paragraph. The inner loop runs at least once, so empty paragraphs keep their
  // height: "a\n" gives two lines.
  for (;;) {
    const char* eol = std::find(p, end, '\n');
    const char* s = p;
    do {
      const char* cut = eol;
      if (wrapWidth > 0 && s < eol) {
        cut = font.CalcWordWrapPositionA(scale, s, eol, wrapWidth);
        if (cut == s) cut = s + 1;  // one glyph wider than the box still shows
      }
      const char* e = cut;
      while (e > s && (e[-1] == ' ' || e[-1] == '\r')) --e;
      lines.push_back({s, e, font.CalcTextSizeA(size, FLT_MAX, 0.0f, s, e).x});
      // Goes on from the cut and drops the spaces there, while spaces that open a paragraph stay.
      s = cut;
      while (s < eol && *s == ' ') ++s;
    } while (s < eol);
    if (eol == end) break;
    p = eol + 1;
  }
  return lines;
}

// 0 for the start, 0.5 for the middle, 1 for the end of each axis.
void AnchorFractions(ui::TextAnchor a, float& fx, float& fy) {
  // Relies on the anchors being numbered row by row, three to a row: 5 gives fx = 1 and fy = 0.5.
  const int i = static_cast<int>(a);
  fx = (i % 3) * 0.5f;
  fy = (i / 3) * 0.5f;
}

}  // namespace

ImVec2 TextLayout::Measure(const FontSet& fonts, const TextBlock& b, float wrapWidth) {
  const ImFont* font = fonts.Pick(b.pixelSize, b.bold);
  float width = 0;
  const std::vector<Line> lines = Wrap(*font, b.pixelSize, b.text, wrapWidth);
  for (const Line& l : lines) width = std::max(width, l.width);
  return {width, lines.size() * b.pixelSize * kLineSpacing};
}

void TextLayout::Draw(ImDrawList& dl, const FontSet& fonts, const TextBlock& b, ImVec2 min,
                      ImVec2 max) {
  if (b.text.empty() || b.pixelSize < 1.0f) return;
  ImFont* font = fonts.Pick(b.pixelSize, b.bold);
  // At least 1, because Wrap takes a width of 0 as no wrapping.
  const float wrap = std::max(max.x - min.x, 1.0f);
  const std::vector<Line> lines = Wrap(*font, b.pixelSize, b.text, wrap);
  const float lineHeight = b.pixelSize * kLineSpacing;
  const float blockHeight = lines.size() * lineHeight;
  float fx = 0, fy = 0;
  AnchorFractions(b.alignment, fx, fy);
  float y = min.y + (max.y - min.y - blockHeight) * fy + (lineHeight - b.pixelSize) * 0.5f;
  const float shadowOffset = std::max(1.0f, b.pixelSize * 0.07f);
  // The shadow fades with the text: alpha 255 gives 255 * 45 / 100 = 114.
  const ImU32 shadowColor = IM_COL32(0, 0, 0, (b.color >> IM_COL32_A_SHIFT & 0xFF) * 45 / 100);
  for (const Line& l : lines) {
    // Whole pixels keep the glyphs crisp.
    const ImVec2 at(std::floor(min.x + (max.x - min.x - l.width) * fx), std::floor(y));
    if (b.shadow) {
      dl.AddText(font, b.pixelSize, {at.x, at.y + shadowOffset}, shadowColor, l.begin, l.end);
    }
    dl.AddText(font, b.pixelSize, at, b.color, l.begin, l.end);
    y += lineHeight;
  }
}

}  // namespace window
