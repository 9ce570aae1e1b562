#include "platform/window/TerrainDrawer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/window/Frustum.h"
#include "platform/window/ShaderSources.h"

namespace window {
namespace {

void MixBytes(std::uint64_t& h, const void* p, std::size_t n) {
  const auto* bytes = static_cast<const unsigned char*>(p);
  for (std::size_t i = 0; i < n; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
}

// A cheap fingerprint of a large array: its size, its address and a spread of
// at most a few thousand of its values (the game shapes and paints terrains
// when it builds them; a full hash every frame would cost more than it finds).
template <class T>
void MixArray(std::uint64_t& h, const std::vector<T>& values) {
  const std::size_t size = values.size();
  const void* address = values.data();
  MixBytes(h, &size, sizeof size);
  MixBytes(h, &address, sizeof address);
  const std::size_t stride = std::max<std::size_t>(1, size / 4096);
  for (std::size_t i = 0; i < size; i += stride) MixBytes(h, &values[i], sizeof(T));
}

std::uint64_t Signature(const render::Terrain& t) {
  std::uint64_t h = 1469598103934665603ull;
  MixArray(h, t.heights());
  MixArray(h, t.weights());
  const float size[] = {t.width, t.length, t.height};
  MixBytes(h, size, sizeof size);
  return h;
}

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

std::string TerrainFragment(bool detail) {
  return std::string("#define DETAIL ") + (detail ? "1" : "0") + "\n" + shaders::kTerrainFragment;
}

}  // namespace

TerrainDrawer::TerrainDrawer()
    : flat_("far terrain", shaders::kTerrainVertex, TerrainFragment(false)),
      detailed_("near terrain", shaders::kTerrainVertex, TerrainFragment(true)) {}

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
    }
  }
  auto at = [&](int i, int j) { return static_cast<std::uint32_t>(j * row + i); };
  const auto below = static_cast<std::uint32_t>(points);
  const int perSide = cells / kChunkCells;
  c.chunks.assign(static_cast<std::size_t>(perSide) * perSide, {});
  for (int cz = 0; cz < perSide; ++cz) {
    for (int cx = 0; cx < perSide; ++cx) {
      Chunk& ch = c.chunks[static_cast<std::size_t>(cz) * perSide + cx];
      const int i0 = cx * kChunkCells, j0 = cz * kChunkCells, i1 = i0 + kChunkCells,
                j1 = j0 + kChunkCells;
      float lo = 1e30f, hi = -1e30f;
      for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
          lo = std::min(lo, m.positions[at(i, j)].y);
          hi = std::max(hi, m.positions[at(i, j)].y);
        }
      ch.min = {dx * i0, lo - skirt, dz * j0};
      ch.max = {dx * i1, hi, dz * j1};
      for (int level = 0; level < kLevels; ++level) {
        const int s = 1 << level;
        // The full grid's points against the coarse cells' bilinear surface;
        // paint smeared across a coarse cell counts as a shift of its edge by
        // a part of the cell's width.
        const float cellWidth = c.cellSize * s;
        for (int j = j0; j <= j1; ++j)
          for (int i = i0; i <= i1; ++i) {
            const int ci = std::min(i0 + (i - i0) / s * s, i1 - s),
                      cj = std::min(j0 + (j - j0) / s * s, j1 - s);
            const float fx = static_cast<float>(i - ci) / s, fz = static_cast<float>(j - cj) / s;
            auto coarse = [&](auto value) {
              return (value(ci, cj) * (1 - fx) + value(ci + s, cj) * fx) * (1 - fz) +
                     (value(ci, cj + s) * (1 - fx) + value(ci + s, cj + s) * fx) * fz;
            };
            const auto height = [&](int x, int z) { return m.positions[at(x, z)].y; };
            float error = std::abs(coarse(height) - height(i, j));
            for (int k = 0; k < kLayers; ++k) {
              const auto paint = [&](int x, int z) { return m.colors[at(x, z)].ToVec4()[k]; };
              error = std::max(error, std::abs(coarse(paint) - paint(i, j)) * cellWidth * 0.25f);
            }
            ch.error[level] = std::max(ch.error[level], error);
          }
        ch.first[level] = static_cast<GLsizei>(m.indices.size());
        for (int j = j0; j < j1; j += s)
          for (int i = i0; i < i1; i += s) {
            // Counter-clockwise seen from above, as the mesh builders wind.
            const std::uint32_t a = at(i, j), b = at(i + s, j), cc = at(i + s, j + s),
                                d = at(i, j + s);
            m.indices.insert(m.indices.end(), {a, d, cc, a, cc, b});
          }
        // Skirts: a curtain down from each edge, facing both ways, so that the
        // grid can be drawn with its back faces culled.
        auto curtain = [&](std::uint32_t p, std::uint32_t q) {
          m.indices.insert(m.indices.end(), {p, q, q + below, p, q + below, p + below, q, p,
                                             q + below, q + below, p, p + below});
        };
        for (int i = i0; i < i1; i += s) {
          curtain(at(i + s, j0), at(i, j0));
          curtain(at(i, j1), at(i + s, j1));
        }
        for (int j = j0; j < j1; j += s) {
          curtain(at(i0, j), at(i0, j + s));
          curtain(at(i1, j + s), at(i1, j));
        }
        ch.count[level] = static_cast<GLsizei>(m.indices.size()) - ch.first[level];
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
  const std::uint64_t signature = Signature(t);
  if (!c.grid || signature != c.signature) {
    BuildGrid(t, c);
    c.signature = signature;
  }
  return c;
}

long TerrainDrawer::Draw(const render::Terrain& t, const engine::Mat4& viewProj,
                         const SceneLighting& lighting, float pixelsPerRadian) {
  Cached& c = Prepare(t);
  c.layers->Update(t.terrainLayers);
  const engine::Vec3 origin = t.transform().position();
  for (GlProgram* p : {&flat_.For(lighting), &detailed_.For(lighting)}) {
    p->Use();
    p->Set("uViewProj", viewProj);
    p->Set("uOrigin", origin);
    p->Set("uDetail", engine::Vec2(kDetailNear, kDetailFar));
    p->SetArray("uAverage", c.layers->averages().data(), kLayers);
    p->SetArray("uTile", c.layers->tiles().data(), kLayers);
    p->Set("uLayers", 1);
    lighting.Apply(*p);
  }
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D_ARRAY, c.layers->texture());
  glActiveTexture(GL_TEXTURE0);

  // The chunks in view, nearest first: the depth test then spares the shading
  // of every hill behind a nearer one.
  const Frustum frustum(viewProj);
  const engine::Vec3 eye = lighting.cameraPosition;
  struct Visible {
    const Chunk* chunk;
    float distance;
  };
  std::vector<Visible> visible;
  for (const Chunk& ch : c.chunks) {
    const engine::Vec3 lo = origin + ch.min, hi = origin + ch.max;
    if (!frustum.Sees((lo + hi) * 0.5f, (hi - lo) * 0.5f)) continue;
    visible.push_back({&ch, std::max(glm::distance(glm::clamp(eye, lo, hi), eye), 1.0f)});
  }
  std::sort(visible.begin(), visible.end(),
            [](const Visible& a, const Visible& b) { return a.distance < b.distance; });
  long triangles = 0;
  c.grid->Bind();
  const GlProgram* bound = nullptr;
  for (const auto& [chunk, distance] : visible) {
    const Chunk& ch = *chunk;
    // The coarsest level whose error looks smaller than a few pixels from here.
    int level = 0;
    while (level + 1 < kLevels &&
           ch.error[level + 1] * pixelsPerRadian / distance < kMaxErrorPixels)
      ++level;
    GlProgram& p = (distance < kDetailFar ? detailed_ : flat_).For(lighting);
    if (&p != bound) {
      p.Use();
      bound = &p;
    }
    c.grid->DrawRange(ch.first[level], ch.count[level]);
    triangles += ch.count[level] / 3;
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
