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
#include "platform/window/LitProgram.h"
#include "platform/window/SceneLighting.h"
#include "platform/window/TerrainLayerArray.h"

namespace window {

// Draws terrains from their heightmap, paint weights and paint layers. The grid
// is made again only when the heights or weights change; the layers are read at
// every draw, so replacing the list repaints the ground where the weights say.
// A software rasteriser pays for every triangle and every texel fetched, so:
// the grid is cut into square chunks; chunks outside the view are skipped; far
// ones are drawn with fewer triangles, skirted so no cracks show between chunks
// of different detail; the weights ride on the vertices, blending the layers'
// average colours; near the camera each pixel adds the texture of the layer
// painted most there, with one fetch from an array of the layers; and far
// chunks, where textures would blur to their averages anyway, fetch nothing.
class TerrainDrawer {
 public:
  static constexpr int kChunkCells = 16;
  // Grids larger than this many cells a side are drawn at this resolution.
  static constexpr int kMaxCells = 256;
  static constexpr int kLevels = 5;  // every 1, 2, 4, 8 or 16 cells
  // A coarser level is drawn once its error would show smaller than this.
  static constexpr float kMaxErrorPixels = 6.0f;
  // Near the camera the layers' textures show; between these distances (metres)
  // they fade into their average colours, and chunks wholly past the far one
  // are drawn in those colours alone.
  static constexpr float kDetailNear = 30.0f;
  static constexpr float kDetailFar = 70.0f;
  static constexpr int kLayers = render::Terrain::kMaxPaintLayers;

  TerrainDrawer();
  ~TerrainDrawer();
  TerrainDrawer(const TerrainDrawer&) = delete;
  TerrainDrawer& operator=(const TerrainDrawer&) = delete;

  // Returns the number of triangles drawn.
  // pixelsPerRadian: the screen's height over the camera's field of view.
  long Draw(const render::Terrain& terrain, const engine::Mat4& viewProj,
            const SceneLighting& lighting, float pixelsPerRadian);
  // Forgets terrains that are gone.
  void Purge();

 private:
  struct Chunk {
    engine::Vec3 min, max;  // in the terrain's own space
    std::array<GLsizei, kLevels> first{}, count{};
    // How far, in metres, each level's surface strays from the full grid's.
    std::array<float, kLevels> error{};
  };
  struct Cached {
    std::weak_ptr<engine::Handle> owner;
    std::uint64_t signature = 0;
    std::unique_ptr<GpuMesh> grid;
    std::vector<Chunk> chunks;
    float cellSize = 1.0f;
    std::unique_ptr<TerrainLayerArray> layers = std::make_unique<TerrainLayerArray>();
  };
  Cached& Prepare(const render::Terrain& terrain);
  static void BuildGrid(const render::Terrain& t, Cached& c);

  LitProgram flat_, detailed_;
  std::map<const render::Terrain*, Cached> cache_;
};

}  // namespace window
