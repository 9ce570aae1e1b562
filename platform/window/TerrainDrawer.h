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
// A software rasteriser pays for every triangle (set up on the one thread that
// also runs the game) and every texel fetched, so: the grid is cut into square
// chunks; chunks outside the view are skipped; far ones are drawn with fewer
// triangles, the more so the more the fog veils them; a skirt hangs from a
// chunk's side only where the chunk beside it is drawn at another detail (or
// at the terrain's border), facing out of the chunk, which is the side a crack
// between the two is seen from; all the chunks go to OpenGL in two calls; the
// weights ride on the vertices, blending the layers' average colours; near the
// camera each pixel adds the texture of the layer painted most there, with one
// fetch from an array of the layers; and far chunks, where textures would blur
// to their averages anyway, fetch nothing.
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
  // A chunk's sides: towards -Z, +Z, -X and +X.
  static constexpr int kSides = 4;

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
  // Indices of the grid's index buffer, from first.
  struct Range {
    GLsizei first = 0, count = 0;
  };
  struct Chunk {
    engine::Vec3 min, max;  // in the terrain's own space
    int x = 0, z = 0;       // its place in the grid of chunks
    std::array<Range, kLevels> surface{};
    std::array<std::array<Range, kSides>, kLevels> skirts{};
    // How far, in metres, each level's surface strays from the full grid's.
    std::array<float, kLevels> error{};
  };
  // The index ranges of one program's draw, for glMultiDrawElements.
  struct Batch {
    std::vector<GLsizei> counts;
    std::vector<const void*> offsets;
    void Add(const Range& r);
    void Clear();
  };
  struct Cached {
    std::weak_ptr<engine::Handle> owner;
    std::uint64_t revision = 0;
    engine::Vec3 size{0.0f};
    std::unique_ptr<GpuMesh> grid;
    std::vector<Chunk> chunks;
    float cellSize = 1.0f;
    int perSide = 0;  // chunks along each side
    std::unique_ptr<TerrainLayerArray> layers = std::make_unique<TerrainLayerArray>();
  };
  Cached& Prepare(const render::Terrain& terrain);
  static void BuildGrid(const render::Terrain& t, Cached& c);

  LitProgram flat_, detailed_;
  std::map<const render::Terrain*, Cached> cache_;
  // Kept from frame to frame, so drawing allocates nothing.
  struct Visible {
    int chunk;
    float distance;
  };
  std::vector<Visible> visible_;
  std::vector<int> levels_;  // per chunk: the level drawn, -1 when it is out of view
  Batch near_, far_;
};

}  // namespace window
