/*
 * Paints one shared texture from a table of cells, which give a decal's place on the grid and a
 * function for its colour at a point. Both ways in read that table: Texture finds the cell under a
 * pixel and runs its painter, while Rect turns the same cell into texture coordinates for the mesh
 * builders. Moving a cell therefore moves the picture and its coordinates together. Painters work
 * in 0..1 across their own region and never learn where it lies. They layer shapes by early
 * returns, so the first test that matches is the topmost layer.
 */
#include "content/level/scenery/SceneryAtlas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string_view>

#include "content/level/scenery/Glyphs.h"
#include "content/level/scenery/Noise.h"

namespace content::scenery {
namespace {

using render::Color;

constexpr Color kWhite{0.96f, 0.96f, 0.94f}, kBlack{0.07f, 0.07f, 0.08f};
constexpr Color kRed{0.82f, 0.1f, 0.09f}, kYellow{1.0f, 0.8f, 0.08f};
constexpr Color kGreen{0.05f, 0.42f, 0.22f}, kBlue{0.08f, 0.27f, 0.62f};

// What a decal looks like at (u, v) of its region, both 0..1 with v up; aspect is the region's
// width over its height.
using Painter = std::function<Color(float u, float v, float aspect)>;

// Regions must stay inside the 8 by 4 grid (512 / 64 by 256 / 64) and must not overlap: Texture
// stops at the first cell that contains a pixel, while Rect would still hand out the whole region.
struct Cell {
  Decal decal;
  int column, row, columns, rows;  // in kCell squares, rows counted from the bottom
  Painter paint;
};

float Length(float x, float y) {
  return std::sqrt(x * x + y * y);
}

// Inside a regular polygon of n corners on the circle of radius 0.5 about the centre, the first
// corner at startDegrees: how far in from the nearest edge (negative outside).
float PolygonDepth(float u, float v, int n, float startDegrees) {
  const float x = u - 0.5f, y = v - 0.5f;
  const float step = 2 * std::numbers::pi_v<float> / n;
  // The distance from the centre to an edge, and so the depth at the centre itself: 0.25 for a
  // triangle, about 0.354 for a square and 0.462 for an octagon. A border as deep as this would
  // fill the shape.
  const float inradius = 0.5f * std::cos(step / 2);
  float most = -1e9f;
  for (int k = 0; k < n; ++k) {
    // Each edge's outward normal lies halfway between its two corners.
    const float a = startDegrees * std::numbers::pi_v<float> / 180 + step * (k + 0.5f);
    // The edge the point lies furthest towards decides, since crossing a single edge is enough to
    // leave a convex shape.
    most = std::max(most, x * std::cos(a) + y * std::sin(a));
  }
  return inradius - most;
}

// Text in the box (x0, y0)-(x1, y1) of the region.
bool Text(std::string_view text, float u, float v, float aspect, float x0, float y0, float x1,
          float y1) {
  if (u < x0 || u > x1 || v < y0 || v > y1) return false;
  // The box is stretched to 0..1 on both axes, and the last argument restores its true
  // proportions: "CARGO EXPRESS" on a 2:1 board gives 0.84 * 2 / 0.14 = 12.
  return Glyphs::Covers(text, (u - x0) / (x1 - x0), (v - y0) / (y1 - y0),
                        (x1 - x0) * aspect / (y1 - y0));
}

// One factor scales all three channels, so the brightness varies and the hue stays. Noise above a
// half lightens, below it darkens.
Color Grain(const Color& c, float u, float v, float amount, std::uint32_t seed) {
  const float n = Noise::Fbm(u * 8, v * 8, seed, 3) - 0.5f;
  const float k = 1 + n * amount;
  return {c.r * k, c.g * k, c.b * k};
}

// Squares are numbered by truncation, so u and v must not be negative.
Color Checker(float u, float v, int squares) {
  const int a = static_cast<int>(u * squares), b = static_cast<int>(v * squares);
  return (a + b) % 2 ? kBlack : kWhite;
}

// Plain must stay first, because CellOf falls back to the first entry.
const Cell kCells[] = {
    {Decal::Plain, 0, 0, 1, 1,
     [](float, float, float) {
       return Color{1, 1, 1};
     }},
    {Decal::IndianWarning, 1, 0, 1, 1,
     [](float u, float v, float) {
       const float depth = PolygonDepth(u, v, 3, 90);
       // Points outside the triangle have a negative depth and turn red too, so the border colour
       // carries on past the plate's cut edge.
       if (depth < 0.07f) return kRed;
       // An exclamation mark: a bar and a dot.
       const float x = std::abs(u - 0.5f);
       if (x < 0.035f && ((v > 0.36f && v < 0.62f) || (v > 0.27f && v < 0.32f))) return kBlack;
       return kWhite;
     }},
    {Decal::IndianLimit, 2, 0, 1, 1,
     [](float u, float v, float a) {
       const float r = Length(u - 0.5f, v - 0.5f);
       if (r > 0.37f) return kRed;
       return Text("40", u, v, a, 0.26f, 0.36f, 0.74f, 0.64f) ? kBlack : kWhite;
     }},
    {Decal::Milestone, 3, 0, 1, 1,
     [](float u, float v, float a) {
       if (v > 0.62f) return kYellow;
       return Text("12", u, v, a, 0.2f, 0.2f, 0.8f, 0.5f) ? kBlack : kWhite;
     }},
    {Decal::BrasilWarning, 4, 0, 1, 1,
     [](float u, float v, float) {
       const float depth = PolygonDepth(u, v, 4, 90);
       if (depth < 0.045f) return kBlack;
       if (depth < 0.07f) return kYellow;
       // A bend ahead: a thick curve rising up the middle.
       const float y = (v - 0.25f) / 0.5f;
       // As y goes from 0 to 1 (v from 0.25 to 0.75) the line swings right and then left, ending
       // at 0.5 + 0.12 * sin(1.6 pi), about u = 0.386, where the arrowhead takes over.
       const float centre = 0.5f + 0.12f * std::sin(y * std::numbers::pi_v<float> * 1.6f);
       if (y > 0 && y < 1 && std::abs(u - centre) < 0.05f) return kBlack;
       if (y >= 1 && y < 1.18f && std::abs(u - centre) < 0.13f - (y - 1) * 0.7f) return kBlack;
       return kYellow;
     }},
    {Decal::BrasilStop, 5, 0, 1, 1,
     [](float u, float v, float a) {
       const float depth = PolygonDepth(u, v, 8, 22.5f);
       // Depths under 0.015 fall through to the red below, leaving a thin red rim outside the
       // white line.
       if (depth < 0.05f && depth > 0.015f) return kWhite;
       return Text("PARE", u, v, a, 0.16f, 0.41f, 0.84f, 0.59f) ? kWhite : kRed;
     }},
    {Decal::FuelSign, 6, 0, 1, 1,
     [](float u, float v, float a) {
       if (v < 0.3f) return Text("24H", u, v, a, 0.25f, 0.06f, 0.75f, 0.24f) ? kWhite : kBlue;
       return Text("FUEL", u, v, a, 0.1f, 0.45f, 0.9f, 0.8f) ? kWhite : kRed;
     }},
    {Decal::Checker, 7, 0, 1, 1, [](float u, float v, float) { return Checker(u, v, 4); }},
    {Decal::BillboardCargo, 0, 1, 2, 1,
     [](float u, float v, float a) {
       if (v < 0.28f)
         return Text("CARGO EXPRESS", u, v, a, 0.08f, 0.07f, 0.92f, 0.21f) ? kYellow : kBlue;
       if (Text("TRELVANE", u, v, a, 0.07f, 0.4f, 0.93f, 0.86f)) return kWhite;
       return Color::Lerp({0.95f, 0.35f, 0.08f}, {1.0f, 0.62f, 0.1f}, v);
     }},
    {Decal::BillboardOil, 2, 1, 2, 1,
     [](float u, float v, float a) {
       // Scaling u by the aspect makes this a true circle. At 2:1 it spans u = 0.01 to 0.31, just
       // short of the text at 0.36.
       if (Length((u - 0.16f) * a, v - 0.5f) < 0.3f) return kYellow;
       if (Text("TRUCK", u, v, a, 0.36f, 0.55f, 0.94f, 0.85f)) return kWhite;
       if (Text("OIL", u, v, a, 0.36f, 0.15f, 0.94f, 0.45f)) return kYellow;
       return Color::Lerp({0.04f, 0.12f, 0.35f}, {0.1f, 0.3f, 0.7f}, v);
     }},
    {Decal::BillboardDhaba, 4, 1, 2, 1,
     [](float u, float v, float a) {
       if (v < 0.3f) return Text("2 KM >", u, v, a, 0.25f, 0.06f, 0.75f, 0.24f) ? kBlack : kYellow;
       if (Text("DHABA", u, v, a, 0.1f, 0.38f, 0.9f, 0.9f)) return kWhite;
       return Color{0.1f, 0.5f, 0.2f};
     }},
    {Decal::DirectionBoard, 6, 1, 2, 1,
     [](float u, float v, float a) {
       // Distances are in units of the region's height on all four sides, so the white line is
       // equally thick along the long and the short edges.
       const float edge = std::min({u * a, (1 - u) * a, v, 1 - v});
       if (edge < 0.05f && edge > 0.02f) return kWhite;
       // An arrow pointing ahead at the left, then the place and the distance.
       const float x = (u - 0.13f) * a;
       if (std::abs(x) < 0.05f && v > 0.2f && v < 0.62f) return kWhite;
       // The head narrows from a half-width of 0.184 at v = 0.62 to a point at v = 0.85.
       if (v >= 0.62f && v < 0.85f && std::abs(x) < (0.85f - v) * 0.8f) return kWhite;
       if (Text("DEPOT", u, v, a, 0.28f, 0.52f, 0.94f, 0.82f)) return kWhite;
       if (Text("5 KM", u, v, a, 0.28f, 0.16f, 0.94f, 0.42f)) return kWhite;
       return kGreen;
     }},
    {Decal::CheckpointBanner, 0, 2, 4, 1,
     [](float u, float v, float a) {
       // With an aspect of 4 the squares stay square, 16 across the banner, and 0.06 of its width
       // (0.96 of a square) shows one column at each end.
       if (u < 0.06f || u > 0.94f) return Checker(u * a, v, 4);
       return Text("CHECKPOINT", u, v, a, 0.1f, 0.2f, 0.9f, 0.8f) ? kWhite : kBlue;
     }},
    {Decal::DeliveryBanner, 4, 2, 4, 1,
     [](float u, float v, float a) {
       if (u < 0.06f || u > 0.94f) return Checker(u * a, v, 4);
       return Text("DELIVERY", u, v, a, 0.12f, 0.2f, 0.88f, 0.8f) ? kBlack : kYellow;
     }},
    {Decal::Hazard, 0, 3, 1, 1,
     [](float u, float v, float) {
       // Crossing the region adds four bands, an even number, so the stripes meet in step at
       // opposite edges.
       return static_cast<int>(std::floor((u + v) * 4)) % 2 ? kBlack : kYellow;
     }},
    {Decal::Kerb, 1, 3, 1, 1,
     [](float u, float, float) { return static_cast<int>(u * 4) % 2 ? kRed : kWhite; }},
    {Decal::Windows, 2, 3, 1, 1,
     [](float u, float v, float) {
       // Two windows side by side, framed, on a plain wall (tinted by the vertices).
       const float x = std::fmod(u * 2, 1.0f);
       if (x > 0.2f && x < 0.8f && v > 0.3f && v < 0.8f) {
         if (std::abs(x - 0.5f) < 0.03f || std::abs(v - 0.55f) < 0.03f)
           return Color{0.9f, 0.9f, 0.9f};
         // The glass runs from v = 0.3 to 0.8, so doubling the offset takes the blend from 0 at
         // the sill to 1 at the top.
         return Color::Lerp({0.12f, 0.18f, 0.28f}, {0.35f, 0.5f, 0.65f}, (v - 0.3f) * 2);
       }
       return Grain({0.92f, 0.9f, 0.86f}, u, v, 0.12f, 31);
     }},
    {Decal::Water, 3, 3, 1, 1,
     [](float u, float v, float) {
       const float n = Noise::Fbm(u * 4, v * 4, 77, 3, 4);
       // Six whole waves from bottom to top, bent out of line by the noise.
       const float ripple = 0.5f + 0.5f * std::sin((v * 6 + n * 3) * 2 * std::numbers::pi_v<float>);
       return Color::Lerp({0.1f, 0.3f, 0.42f}, {0.32f, 0.58f, 0.7f}, ripple * 0.6f + n * 0.4f);
     }},
    {Decal::Roof, 4, 3, 1, 1,
     [](float u, float v, float) {
       const float row = std::fmod(v * 6, 1.0f);
       // Odd rows shift by half a tile, so that the upright gaps do not line up from row to row.
       const float tile = std::fmod(u * 6 + (static_cast<int>(v * 6) % 2) * 0.5f, 1.0f);
       // Gaps are dark, and a tile dims towards its upper end. The result is plain grey, leaving
       // the hue to the vertex colours.
       const float k = (row < 0.12f || tile < 0.06f) ? 0.6f : 1.0f - row * 0.25f;
       return Color{k, k, k};
     }},
    {Decal::Concrete, 5, 3, 1, 1,
     [](float u, float v, float) {
       return Grain({0.8f, 0.8f, 0.78f}, u, v, 0.25f, 51);
     }},
    {Decal::Rock, 6, 3, 1, 1,
     [](float u, float v, float) {
       const float n = Noise::Fbm(u * 4, v * 4, 61, 4, 4);
       const float k = 0.65f + 0.5f * n;
       return Color{k, k * 0.97f, k * 0.93f};
     }},
    {Decal::Chevron, 7, 3, 1, 1,
     [](float u, float v, float) {
       // The band's centre is at u = 0.25 at the top and bottom and at 0.6 halfway up, where it
       // covers 0.48 to 0.72, so the point is on the right.
       const float x = u - 0.35f - 0.35f * (1 - std::abs(v - 0.5f) * 2);
       return std::abs(x + 0.1f) < 0.12f ? kBlack : kYellow;
     }},
};

const Cell& CellOf(Decal d) {
  for (const Cell& c : kCells)
    if (c.decal == d) return c;
  // A value without an entry, such as kCount, gets the white patch.
  return kCells[0];
}

}  // namespace

UvRect SceneryAtlas::Rect(Decal decal) {
  const Cell& c = CellOf(decal);
  constexpr float kInset = 2.0f;  // texels kept clear of the neighbours' filtering
  static_assert(kPlainUv.x * kWidth == kCell * 0.5f && kPlainUv.y * kHeight == kCell * 0.5f,
                "parts without a region must sample the middle of the plain patch");
  // A region of no size: whatever coordinates a mesh spreads over it, they all land on the middle
  // of the white patch.
  if (decal == Decal::Plain) return {kPlainUv, kPlainUv};
  // For Chevron (column 7, row 3) u runs from 450 / 512 to 510 / 512 and v from 194 / 256 to 254 /
  // 256.
  return {{(c.column * kCell + kInset) / kWidth, (c.row * kCell + kInset) / kHeight},
          {((c.column + c.columns) * kCell - kInset) / kWidth,
           ((c.row + c.rows) * kCell - kInset) / kHeight}};
}

std::shared_ptr<render::Texture> SceneryAtlas::Texture() {
  // Held weakly, so the cache does not keep the texture alive: once the last holder lets go, the
  // next call creates it anew.
  static std::weak_ptr<render::Texture> shared;
  if (auto t = shared.lock()) return t;
  auto t = render::Texture::Create("SceneryAtlas", kWidth, kHeight, [](int x, int y) {
    const int column = x / kCell, row = y / kCell;
    for (const Cell& c : kCells) {
      if (column < c.column || column >= c.column + c.columns || row < c.row ||
          row >= c.row + c.rows)
        continue;
      const float w = static_cast<float>(c.columns * kCell), h = static_cast<float>(c.rows * kCell);
      // Half a pixel is added to sample at pixel centres. Pixel (200, 70) falls in BillboardOil,
      // which starts at (128, 64), and gives u = 72.5 / 128, v = 6.5 / 64 and an aspect of 2.
      return c.paint((x - c.column * kCell + 0.5f) / w, (y - c.row * kCell + 0.5f) / h, w / h);
    }
    return Color{1, 1, 1};
  });
  shared = t;
  return t;
}

std::shared_ptr<render::Material> SceneryAtlas::MakeMaterial(const char* name) {
  auto m = render::Material::Create(name, render::ShaderKind::Lit, Color{1, 1, 1});
  m->texture = Texture();
  return m;
}

}  // namespace content::scenery
