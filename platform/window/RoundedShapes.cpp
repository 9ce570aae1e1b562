#include "platform/window/RoundedShapes.h"

#include <algorithm>
#include <cmath>

namespace window {
namespace {

constexpr int kSamples = 4;  // per texel and axis, for the coverage of the edge

// How much of texel (x, y) of an n x n mask lies in the disc of radius 1 about
// the mask's far corner, texel centres spanning 0..1.
float Coverage(int x, int y, int n) {
  int inside = 0;
  for (int sy = 0; sy < kSamples; ++sy)
    for (int sx = 0; sx < kSamples; ++sx) {
      const float u = (x + (sx + 0.5f) / kSamples - 0.5f) / (n - 1);
      const float v = (y + (sy + 0.5f) / kSamples - 0.5f) / (n - 1);
      if ((1 - u) * (1 - u) + (1 - v) * (1 - v) <= 1.0f) ++inside;
    }
  return static_cast<float>(inside) / (kSamples * kSamples);
}

}  // namespace

void RoundedShapes::AddTo(ImFontAtlas& atlas) {
  for (std::size_t i = 0; i < kMaskSizes.size(); ++i)
    masks_[i].rect = atlas.AddCustomRectRegular(kMaskSizes[i], kMaskSizes[i]);
  painted_ = false;
}

void RoundedShapes::Paint(ImFontAtlas& atlas) {
  if (!atlas.TexPixelsAlpha8) return;
  for (std::size_t i = 0; i < kMaskSizes.size(); ++i) {
    const ImFontAtlasCustomRect* r = atlas.GetCustomRectByIndex(masks_[i].rect);
    if (!r || !r->IsPacked()) return;
    const int n = kMaskSizes[i];
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        atlas.TexPixelsAlpha8[(r->Y + y) * atlas.TexWidth + r->X + x] =
            static_cast<unsigned char>(std::lround(Coverage(x, y, n) * 255.0f));
      }
    // Texel centres, so that filtering never reaches a neighbour in the atlas.
    masks_[i].outer = {(r->X + 0.5f) * atlas.TexUvScale.x, (r->Y + 0.5f) * atlas.TexUvScale.y};
    masks_[i].inner = {(r->X + n - 0.5f) * atlas.TexUvScale.x,
                       (r->Y + n - 0.5f) * atlas.TexUvScale.y};
  }
  painted_ = true;
}

void RoundedShapes::Fill(ImDrawList& dl, ImVec2 a, ImVec2 b, ImU32 color, float rounding,
                         ImDrawFlags corners) const {
  if ((color & IM_COL32_A_MASK) == 0 || b.x <= a.x || b.y <= a.y) return;
  ImDrawFlags round = corners & ImDrawFlags_RoundCornersMask_;
  if (round == 0) round = ImDrawFlags_RoundCornersAll;  // as ImGui reads no corners named
  const ImDrawFlags topRow = round & ImDrawFlags_RoundCornersTop;
  const ImDrawFlags bottomRow = round & ImDrawFlags_RoundCornersBottom;
  const bool top = topRow == ImDrawFlags_RoundCornersTop;
  const bool bottom = bottomRow == ImDrawFlags_RoundCornersBottom;
  const float r = std::min(rounding, 0.5f * std::min(b.x - a.x, b.y - a.y));
  if (r < 0.5f || (!top && !bottom)) {
    dl.AddRectFilled(a, b, color);
    return;
  }
  // One corner of a row rounded and not the other: ImGui's own shape.
  if (!painted_ || (topRow && !top) || (bottomRow && !bottom)) {
    dl.AddRectFilled(a, b, color, r, corners);
    return;
  }
  // The smallest mask that does not have to be stretched, or the largest.
  std::size_t k = 0;
  while (k + 1 < kMaskSizes.size() && kMaskSizes[k] < r) ++k;
  const Mask& m = masks_[k];
  // A 4 x 4 grid of vertices: the outer columns and rows take the mask's
  // rounded side, the inner ones its full side; a square row is full throughout.
  const float rt = top ? r : 0.0f, rb = bottom ? r : 0.0f;
  const float xs[4] = {a.x, a.x + r, b.x - r, b.x};
  const float ys[4] = {a.y, a.y + rt, b.y - rb, b.y};
  const float us[4] = {m.outer.x, m.inner.x, m.inner.x, m.outer.x};
  const float vs[4] = {top ? m.outer.y : m.inner.y, m.inner.y, m.inner.y,
                       bottom ? m.outer.y : m.inner.y};
  dl.PrimReserve(9 * 6, 16);
  const ImDrawIdx base = static_cast<ImDrawIdx>(dl._VtxCurrentIdx);
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) dl.PrimWriteVtx({xs[i], ys[j]}, {us[i], vs[j]}, color);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const ImDrawIdx p = static_cast<ImDrawIdx>(base + j * 4 + i);
      dl.PrimWriteIdx(p);
      dl.PrimWriteIdx(static_cast<ImDrawIdx>(p + 1));
      dl.PrimWriteIdx(static_cast<ImDrawIdx>(p + 5));
      dl.PrimWriteIdx(p);
      dl.PrimWriteIdx(static_cast<ImDrawIdx>(p + 5));
      dl.PrimWriteIdx(static_cast<ImDrawIdx>(p + 4));
    }
}

void RoundedShapes::Disc(ImDrawList& dl, ImVec2 c, float radius, ImU32 color) const {
  if (!painted_) {
    dl.AddCircleFilled(c, radius, color);
    return;
  }
  Fill(dl, {c.x - radius, c.y - radius}, {c.x + radius, c.y + radius}, color, radius);
}

}  // namespace window
