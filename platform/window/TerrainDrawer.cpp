#include "platform/window/TerrainDrawer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/window/Frustum.h"
#include "platform/window/ShaderSources.h"

namespace window {
namespace {

// The paint at a point given in metres from the terrain's origin: the weights
// of the texels around it, blended.
render::PaintWeights WeightsAt(const render::Terrain& t, float x, float z) {
  const int res = t.alphamapResolution();
  const float gx = std::clamp(x / t.width * res - 0.5f, 0.0f, res - 1.0f);
  const float gz = std::clamp(z / t.length * res - 0.5f, 0.0f, res - 1.0f);
  const int x0 = static_cast<int>(gx), z0 = static_cast<int>(gz);
  const int x1 = std::min(x0 + 1, res - 1), z1 = std::min(z0 + 1, res - 1);
  const float fx = gx - x0, fz = gz - z0;
  const render::PaintWeights a = t.GetWeights(x0, z0), b = t.GetWeights(x1, z0);
  const render::PaintWeights c = t.GetWeights(x0, z1), d = t.GetWeights(x1, z1);
  render::PaintWeights w{};
  for (int k = 0; k < 4; ++k) {
    w[k] = (a[k] * (1 - fx) + b[k] * fx) * (1 - fz) + (c[k] * (1 - fx) + d[k] * fx) * fz;
  }
  return w;
}

std::string WithDetail(bool detail, const std::string& source) {
  return std::string("#define DETAIL ") + (detail ? "1" : "0") + "\n" + source;
}

}  // namespace

TerrainDrawer::TerrainDrawer()
    : flat_("far terrain", WithDetail(false, shaders::kTerrainVertex),
            WithDetail(false, shaders::kTerrainFragment)),
      detailed_("near terrain", WithDetail(true, shaders::kTerrainVertex),
                WithDetail(true, shaders::kTerrainFragment)) {}

TerrainDrawer::~TerrainDrawer() = default;

void TerrainDrawer::BuildGrid(const render::Terrain& t, Cached& c) {
  // Whole chunks, at most kMaxCells a side, at least the heightmap's own detail.
  const int wanted = std::clamp(t.heightmapResolution() - 1, kChunkCells, kMaxCells);
  const int cells = (wanted + kChunkCells - 1) / kChunkCells * kChunkCells;
  const int row = cells + 1;
  const float dx = t.width / cells, dz = t.length / cells;
  c.cellSize = std::max(dx, dz);
  // Each grid point, then its twin hanging below it for the skirts.
  const float skirt = 1.0f + 0.05f * t.height + c.cellSize * 0.5f;
  render::Mesh m("terrain grid");
  const std::size_t points = static_cast<std::size_t>(row) * row;
  m.positions.resize(points * 2);
  m.normals.resize(points * 2);
  m.colors.resize(points * 2);
  auto height = [&](int i, int j) {
    return t.SampleHeightLocal(dx * std::clamp(i, 0, cells), dz * std::clamp(j, 0, cells));
  };
  // Per grid point: its height, then its paint, as the detail errors read them.
  std::vector<std::array<float, 1 + kLayers>> values(points);
  for (int j = 0; j <= cells; ++j) {
    for (int i = 0; i <= cells; ++i) {
      const std::size_t k = static_cast<std::size_t>(j) * row + i;
      const float y = height(i, j);
      m.positions[k] = {dx * i, y, dz * j};
      m.positions[k + points] = {dx * i, y - skirt, dz * j};
      // The slope from the neighbours on either side.
      m.normals[k] = m.normals[k + points] =
          glm::normalize(engine::Vec3((height(i - 1, j) - height(i + 1, j)) / (2 * dx), 1.0f,
                                      (height(i, j - 1) - height(i, j + 1)) / (2 * dz)));
      const render::PaintWeights w = WeightsAt(t, dx * i, dz * j);
      m.colors[k] = m.colors[k + points] = {w[0], w[1], w[2], w[3]};
      values[k] = {y, w[0], w[1], w[2], w[3]};
    }
  }
  auto at = [&](int i, int j) { return static_cast<std::uint32_t>(j * row + i); };
  const auto below = static_cast<std::uint32_t>(points);
  c.perSide = cells / kChunkCells;
  c.chunks.assign(static_cast<std::size_t>(c.perSide) * c.perSide, {});
  auto range = [&](GLsizei first) {
    return Range{first, static_cast<GLsizei>(m.indices.size()) - first};
  };
  for (int cz = 0; cz < c.perSide; ++cz) {
    for (int cx = 0; cx < c.perSide; ++cx) {
      Chunk& ch = c.chunks[static_cast<std::size_t>(cz) * c.perSide + cx];
      ch.x = cx;
      ch.z = cz;
      const int i0 = cx * kChunkCells, j0 = cz * kChunkCells, i1 = i0 + kChunkCells,
                j1 = j0 + kChunkCells;
      float lo = 1e30f, hi = -1e30f;
      for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
          lo = std::min(lo, values[at(i, j)][0]);
          hi = std::max(hi, values[at(i, j)][0]);
        }
      ch.min = {dx * i0, lo - skirt, dz * j0};
      ch.max = {dx * i1, hi, dz * j1};
      for (int level = 0; level < kLevels; ++level) {
        const int s = 1 << level;
        // The full grid's points against the coarse cells' bilinear surface;
        // paint smeared across a coarse cell counts as a shift of its edge by
        // a part of the cell's width.
        const float paintScale = c.cellSize * s * 0.25f;
        for (int j = j0; j <= j1 && level > 0; ++j)
          for (int i = i0; i <= i1; ++i) {
            const int ci = std::min(i0 + (i - i0) / s * s, i1 - s),
                      cj = std::min(j0 + (j - j0) / s * s, j1 - s);
            const float fx = static_cast<float>(i - ci) / s, fz = static_cast<float>(j - cj) / s;
            const auto& v00 = values[at(ci, cj)];
            const auto& v10 = values[at(ci + s, cj)];
            const auto& v01 = values[at(ci, cj + s)];
            const auto& v11 = values[at(ci + s, cj + s)];
            const auto& v = values[at(i, j)];
            float error = 0.0f;
            for (int k = 0; k <= kLayers; ++k) {
              const float coarse = (v00[k] * (1 - fx) + v10[k] * fx) * (1 - fz) +
                                   (v01[k] * (1 - fx) + v11[k] * fx) * fz;
              error = std::max(error, std::abs(coarse - v[k]) * (k == 0 ? 1.0f : paintScale));
            }
            ch.error[level] = std::max(ch.error[level], error);
          }
        GLsizei first = static_cast<GLsizei>(m.indices.size());
        for (int j = j0; j < j1; j += s)
          for (int i = i0; i < i1; i += s) {
            // Counter-clockwise seen from above, as the mesh builders wind.
            const std::uint32_t a = at(i, j), b = at(i + s, j), cc = at(i + s, j + s),
                                d = at(i, j + s);
            m.indices.insert(m.indices.end(), {a, d, cc, a, cc, b});
          }
        ch.surface[level] = range(first);
        // Skirts: a curtain down from each side, one range a side; the sides'
        // corners are given in the order that makes each curtain face out of
        // the chunk.
        auto curtain = [&](std::uint32_t p, std::uint32_t q) {
          m.indices.insert(m.indices.end(), {q, p, q + below, q + below, p, p + below});
        };
        first = static_cast<GLsizei>(m.indices.size());
        for (int i = i0; i < i1; i += s) curtain(at(i + s, j0), at(i, j0));
        ch.skirts[level][0] = range(first);
        first = static_cast<GLsizei>(m.indices.size());
        for (int i = i0; i < i1; i += s) curtain(at(i, j1), at(i + s, j1));
        ch.skirts[level][1] = range(first);
        first = static_cast<GLsizei>(m.indices.size());
        for (int j = j0; j < j1; j += s) curtain(at(i0, j), at(i0, j + s));
        ch.skirts[level][2] = range(first);
        first = static_cast<GLsizei>(m.indices.size());
        for (int j = j0; j < j1; j += s) curtain(at(i1, j + s), at(i1, j));
        ch.skirts[level][3] = range(first);
      }
    }
  }
  c.grid = std::make_unique<GpuMesh>(m);
}

TerrainDrawer::Cached& TerrainDrawer::Prepare(const render::Terrain& t) {
  Cached& c = cache_[&t];
  if (c.owner.lock() != t.handle()) {  // a new terrain where a dead one lived
    c.grid.reset();
    c.owner = t.handle();
  }
  // The grid is made from the heights and weights (their revision says when
  // they change) and the size in metres.
  const engine::Vec3 size(t.width, t.length, t.height);
  if (!c.grid || c.revision != t.revision() || c.size != size) {
    BuildGrid(t, c);
    c.revision = t.revision();
    c.size = size;
  }
  return c;
}

void TerrainDrawer::Batch::Add(const Range& r) {
  if (r.count == 0) return;
  counts.push_back(r.count);
  offsets.push_back(
      reinterpret_cast<const void*>(static_cast<std::size_t>(r.first) * sizeof(std::uint32_t)));
}

void TerrainDrawer::Batch::Clear() {
  counts.clear();
  offsets.clear();
}

long TerrainDrawer::Draw(const render::Terrain& t, const engine::Mat4& viewProj,
                         const SceneLighting& lighting, float pixelsPerRadian) {
  Cached& c = Prepare(t);
  c.layers->Update(t.terrainLayers);
  const engine::Vec3 origin = t.transform().position();

  // The chunks in view, nearest first: the depth test then spares the shading
  // of every hill behind a nearer one.
  const Frustum frustum(viewProj);
  const engine::Vec3 eye = lighting.cameraPosition;
  visible_.clear();
  levels_.assign(c.chunks.size(), -1);
  for (std::size_t k = 0; k < c.chunks.size(); ++k) {
    const Chunk& ch = c.chunks[k];
    const engine::Vec3 lo = origin + ch.min, hi = origin + ch.max;
    if (!frustum.Sees((lo + hi) * 0.5f, (hi - lo) * 0.5f)) continue;
    visible_.push_back(
        {static_cast<int>(k), std::max(glm::distance(glm::clamp(eye, lo, hi), eye), 1.0f)});
  }
  std::sort(visible_.begin(), visible_.end(),
            [](const Visible& a, const Visible& b) { return a.distance < b.distance; });
  for (const Visible& v : visible_) {
    const Chunk& ch = c.chunks[v.chunk];
    // The coarsest level whose error looks smaller than a few pixels from
    // here; fog fades an error as it fades the ground.
    const float pixelsPerMetre = pixelsPerRadian / v.distance * lighting.Visibility(v.distance);
    int level = 0;
    while (level + 1 < kLevels && ch.error[level + 1] * pixelsPerMetre < kMaxErrorPixels) ++level;
    levels_[v.chunk] = level;
  }
  near_.Clear();
  far_.Clear();
  long triangles = 0;
  static constexpr int kStep[kSides][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  for (const Visible& v : visible_) {
    const Chunk& ch = c.chunks[v.chunk];
    const int level = levels_[v.chunk];
    Batch& batch = v.distance < kDetailFar ? near_ : far_;
    batch.Add(ch.surface[level]);
    triangles += ch.surface[level].count / 3;
    for (int side = 0; side < kSides; ++side) {
      const int nx = ch.x + kStep[side][0], nz = ch.z + kStep[side][1];
      const bool border = nx < 0 || nz < 0 || nx >= c.perSide || nz >= c.perSide;
      // Beside a chunk out of view, the side is out of view too.
      const int beside = border ? -1 : levels_[static_cast<std::size_t>(nz) * c.perSide + nx];
      if (!border && (beside < 0 || beside == level)) continue;
      batch.Add(ch.skirts[level][side]);
      triangles += ch.skirts[level][side].count / 3;
    }
  }

  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D_ARRAY, c.layers->texture());
  glActiveTexture(GL_TEXTURE0);
  c.grid->Bind();
  for (auto [program, batch] : {std::pair{&detailed_, &near_}, std::pair{&flat_, &far_}}) {
    if (batch->counts.empty()) continue;
    GlProgram& p = program->For(lighting);
    p.Use();
    p.Set("uViewProj", viewProj);
    p.Set("uOrigin", origin);
    p.Set("uDetail", engine::Vec2(kDetailNear, kDetailFar));
    p.SetArray("uAverage", c.layers->averages().data(), kLayers);
    p.SetArray("uTile", c.layers->tiles().data(), kLayers);
    p.Set("uLayers", 1);
    lighting.Apply(p);
    glMultiDrawElements(GL_TRIANGLES, batch->counts.data(), GL_UNSIGNED_INT, batch->offsets.data(),
                        static_cast<GLsizei>(batch->counts.size()));
  }
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
  glActiveTexture(GL_TEXTURE0);
  return triangles;
}

void TerrainDrawer::Purge() {
  std::erase_if(cache_, [](const auto& kv) {
    const auto owner = kv.second.owner.lock();
    return !owner || !owner->target;
  });
}

}  // namespace window
