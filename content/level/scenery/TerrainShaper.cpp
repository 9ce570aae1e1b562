#include "content/level/scenery/TerrainShaper.h"

#include <algorithm>
#include <cmath>

#include "content/level/scenery/GroundTextures.h"
#include "content/level/scenery/Noise.h"
#include "content/level/scenery/RowSplitter.h"
#include "platform/engine/Transform.h"

namespace content::scenery {
namespace {

using engine::Vec2;

float SmoothStep(float lo, float hi, float x) {
  const float t = std::clamp((x - lo) / (hi - lo), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Metres of ground above y = 0 at world (x, z), edge metres from the nearest road's edge and
// outside metres beyond the bounds of the roads shown. The ground rises only a grid cell past
// the flat margin, so that the surface between the grid's points stays flat inside it.
float Height(float x, float z, float edge, float outside, float cell) {
  const float start = TerrainShaper::kFlatMargin + cell;
  const float rise = SmoothStep(start, start + 150, edge);
  if (rise <= 0) return 0;
  const float rolling = 26.0f * std::pow(Noise::Fbm(x / 240, z / 240, 5, 4), 1.4f);
  const float ridge = 1 - std::abs(2 * Noise::Fbm(x / 170, z / 170, 9, 4) - 1);
  const float mountains = SmoothStep(220, 520, outside) * (30 + 70 * ridge);
  return rise * (rolling + mountains);
}

}  // namespace

void TerrainShaper::Shape(render::Terrain& t, const RoadNetwork& roads, const Route* focus) {
  // The ground around the roads shown: the focus route's, or all of them.
  Vec2 lo(1e30f), hi(-1e30f);
  for (const RoadNetwork::Line& line : roads.lines()) {
    if (focus && line.route != focus) continue;
    for (const engine::Vec3& p : line.points) {
      lo = glm::min(lo, Vec2(p.x, p.z));
      hi = glm::max(hi, Vec2(p.x, p.z));
    }
  }
  if (lo.x > hi.x) lo = hi = Vec2(0.0f);
  const Vec2 centre = (lo + hi) * 0.5f;
  Vec2 size = hi - lo + Vec2(2 * kReach);
  if (focus) size = Vec2(std::max(size.x, size.y));  // square cells
  const Vec2 origin = centre - size * 0.5f;
  t.width = size.x;
  t.length = size.y;
  t.height = kMaxHeight;
  t.transform().SetPosition({origin.x, 0, origin.y});
  t.Resize(kResolution, kResolution);

  auto outside = [&](Vec2 p) {
    const Vec2 d = glm::max(glm::max(lo - p, p - hi), Vec2(0.0f));
    return glm::length(d);
  };
  const float reach = kFlatMargin + 200;
  // Heights on the grid's points.
  const Vec2 step = size / static_cast<float>(kResolution - 1);
  const float cell = glm::length(step);
  const std::vector<float> edge =
      roads.EdgeDistances(origin, step, kResolution, kResolution, reach);
  std::vector<float> heights(edge.size());
  RowSplitter::Run(kResolution, [&](int j) {
    for (int i = 0; i < kResolution; ++i) {
      const Vec2 p = origin + Vec2(i * step.x, j * step.y);
      const std::size_t k = static_cast<std::size_t>(j) * kResolution + i;
      heights[k] = std::clamp(Height(p.x, p.y, edge[k], outside(p), cell) / kMaxHeight, 0.0f, 1.0f);
    }
  });
  t.SetHeights(std::move(heights));

  // Paint at the texel centres, made when the paint is first drawn.
  const int res = t.alphamapResolution();
  const Vec2 texel = size / static_cast<float>(res);
  std::vector<float> paintEdge = roads.EdgeDistances(origin + texel * 0.5f, texel, res, res, reach);
  t.PaintWhenRead([origin, texel, res, paintEdge = std::move(paintEdge)](const render::Terrain& ground) {
    std::vector<render::PaintWeights> paint(paintEdge.size());
    RowSplitter::Run(res, [&](int j) {
      for (int i = 0; i < res; ++i) {
        const Vec2 p = origin + (Vec2(i, j) + 0.5f) * texel;
        const std::size_t k = static_cast<std::size_t>(j) * res + i;
        const float e = paintEdge[k];
        const float h = ground.SampleHeightLocal(p.x - origin.x, p.y - origin.y);
        // Rock shows on the hills, the verge is worn a ragged width beside the road, and the
        // second cover lies in patches over the open ground.
        const float slope =
            SmoothStep(5, 20, h) * (0.6f + 0.4f * Noise::Fbm(p.x / 30, p.y / 30, 21, 3));
        const float wear = 3 + 5 * Noise::Fbm(p.x / 18, p.y / 18, 23, 3);
        const float verge = (1 - SmoothStep(0.5f, 0.5f + wear, e)) * (1 - slope);
        const float patch =
            SmoothStep(0.5f, 0.64f, Noise::Fbm(p.x / 45, p.y / 45, 25, 4)) * (1 - slope - verge);
        render::PaintWeights& w = paint[k];
        w = {};
        w[GroundTextures::kVerge] = verge;
        w[GroundTextures::kPatch] = patch;
        w[GroundTextures::kSlope] = slope;
        w[GroundTextures::kOpen] = std::max(0.0f, 1 - verge - patch - slope);
      }
    });
    return paint;
  });
}

}  // namespace content::scenery
