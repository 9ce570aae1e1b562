#pragma once
#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/render/Terrain.h"
#include "platform/window/GlProgram.h"
#include "platform/window/GpuMesh.h"
#include "platform/window/SceneLighting.h"
#include "platform/window/TextureCache.h"

namespace window {

// Draws terrains from their heightmap, paint weights and paint layers. The grid
// is made again only when the heights or weights change; the layers are read at
// every draw, so replacing the list repaints the ground where the weights say.
// A software rasteriser pays for every triangle and every texel fetched, so:
// the grid is cut into square chunks; chunks outside the view are skipped; far
// ones are drawn with fewer triangles, skirted so no cracks show between chunks
// of different detail; the weights ride on the vertices; and each chunk is
// drawn by a program that samples only the layers painted on it.
class TerrainDrawer {
 public:
  static constexpr int kChunkCells = 16;
  // Grids larger than this many cells a side are drawn at this resolution.
  static constexpr int kMaxCells = 256;
  static constexpr int kLevels = 4;  // every 1, 2, 4 or 8 cells
  // A coarser level is drawn once its error would show smaller than this.
  static constexpr float kMaxErrorPixels = 3.0f;
  static constexpr int kLayers = render::Terrain::kMaxPaintLayers;

  TerrainDrawer();
  ~TerrainDrawer();
  TerrainDrawer(const TerrainDrawer&) = delete;
  TerrainDrawer& operator=(const TerrainDrawer&) = delete;

  // Returns the number of triangles drawn.
  // pixelsPerRadian: the screen's height over the camera's field of view.
  long Draw(const render::Terrain& terrain, const engine::Mat4& viewProj,
            const SceneLighting& lighting, TextureCache& textures, float pixelsPerRadian);
  // Forgets terrains that are gone.
  void Purge();

 private:
  struct Chunk {
    engine::Vec3 min, max;  // in the terrain's own space
    std::array<GLsizei, kLevels> first{}, count{};
    // How far, in metres, each level's surface strays from the full grid's.
    std::array<float, kLevels> error{};
    std::vector<int> layers;  // the paint layers with weight on this chunk
  };
  struct Cached {
    std::weak_ptr<engine::Handle> owner;
    std::uint64_t signature = 0;
    std::unique_ptr<GpuMesh> grid;
    std::vector<Chunk> chunks;
    float cellSize = 1.0f;
  };
  Cached& Prepare(const render::Terrain& terrain);
  static void BuildGrid(const render::Terrain& t, Cached& c);

  // programs_[n - 1] samples n layers.
  std::vector<std::unique_ptr<GlProgram>> programs_;
  std::map<const render::Terrain*, Cached> cache_;
};

}  // namespace window
