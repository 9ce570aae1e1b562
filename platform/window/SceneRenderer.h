#pragma once
#include <memory>
#include <set>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/window/BlobShadows.h"
#include "platform/window/GlProgram.h"
#include "platform/window/GpuMesh.h"
#include "platform/window/LitProgram.h"
#include "platform/window/MeshBatcher.h"
#include "platform/window/SkyDrawer.h"
#include "platform/window/TerrainDrawer.h"
#include "platform/window/TextureCache.h"

namespace window {

// Draws the 3D scene of the render data as the active camera (the enabled one of
// the highest depth) sees it: lit meshes with their materials, terrains, blob
// shadows, the sky and the fog. Needs a current OpenGL context.
class SceneRenderer {
 public:
  // What the last frame drew, for the debug overlay.
  struct Stats {
    int drawCalls = 0;
    long triangles = 0;
    int culled = 0;
    int tooNear = 0;  // objects left out as the camera had come right up to them
  };
  // A small object the camera comes closer to than this is left out: from nearer, a marker or
  // sign it flies past would fill the screen with one flat colour, seen through the HUD's
  // translucent controls too. Objects larger than kNearHideSize a side (ground, roads,
  // buildings, tunnels) stay, and so does everything under the camera's own root (the cabin
  // view sits inside its truck).
  static constexpr float kNearHide = 1.5f;
  static constexpr float kNearHideSize = 6.0f;
  // Behind a scene without any camera (menus drawn on canvases only).
  static constexpr render::Color kNoCamera{0.09f, 0.11f, 0.15f, 1.0f};

  SceneRenderer();
  void Draw(const engine::Engine& e, int width, int height);
  TextureCache& textures() { return textures_; }
  const Stats& stats() const { return stats_; }

 private:
  struct Item {
    const GpuMesh* mesh;
    const render::Mesh* source;
    engine::Mat4 model;
    const render::Material* material;
    float distance;
  };
  void Collect(const engine::Engine& e, const render::Camera& camera, const engine::Mat4& viewProj);
  // Opaque items may be merged into batches; transparent ones keep their order.
  void DrawItems(const std::vector<Item>& items, const engine::Mat4& viewProj,
                 const SceneLighting& lighting, bool batch);
  const GpuMesh* MeshOf(const engine::Engine& e, const std::shared_ptr<render::Mesh>& mesh);

  LitProgram meshProgram_;
  MeshCache meshes_;
  TextureCache textures_;
  TerrainDrawer terrain_;
  SkyDrawer sky_;
  BlobShadows blobs_;
  MeshBatcher batcher_;
  std::vector<Item> opaque_, transparent_;
  std::set<const render::Mesh*> faulty_;  // reported once, then skipped
  std::shared_ptr<render::Material> missing_;
  Stats stats_;
  long frame_ = 0;
};

}  // namespace window
