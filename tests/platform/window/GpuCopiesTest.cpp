// The window's GPU copies of meshes, textures and terrains are made again when
// their data changes, and only then; batched meshes leave out their back faces.
#include <gtest/gtest.h>

#include "OffscreenWindow.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Terrain.h"
#include "platform/window/GpuMesh.h"
#include "platform/window/MeshBatcher.h"
#include "platform/window/TextureCache.h"
#include "support/Recorder.h"

using engine::Vec3;
using render::Color;
using window_testing::kHeight;
using window_testing::kWidth;
using window_testing::PixelAt;

namespace {

// Checks when the window's copies of engine data are remade, and what they then hold. The mesh and
// texture tests call a cache directly, change the source between calls and compare a running
// upload count, then look at the copy through its bounds or average colour. The batching test
// counts the indices handed to the draw callback for two eye positions. The terrain test goes
// through a whole rendered frame and judges the copy by its pixels, so it must draw once before
// the change to have an old copy to replace.
class GpuCopies : public testing::Test {
 protected:
  // The caches make GL objects outside any window frame, so the context has to be made current
  // here first.
  void SetUp() override { window_testing::OffscreenWindow().gl().MakeCurrent(); }
};

// One cache and one mesh go through all the steps, so the uploads column is a running total and
// the rows depend on their order.
TEST_F(GpuCopies, AMeshIsUploadedOnceThenAgainOnlyWhenItChanges) {
  window::MeshCache cache;
  auto mesh = render::Mesh::Box("box");
  const struct {
    const char* step;
    void (*change)(render::Mesh&);
    long uploads;
  } kSteps[] = {
      {"first use", [](render::Mesh&) {}, 1},
      {"unchanged", [](render::Mesh&) {}, 1},
      {"moved in place and marked",
       [](render::Mesh& m) {
         // Writing to positions directly goes past the mesh's own methods, hence the MarkChanged
         // call after it.
         for (Vec3& p : m.positions) p.y += 5;
         m.MarkChanged();
       },
       2},
      {"unchanged after that", [](render::Mesh&) {}, 2},
      {"a face more",
       [](render::Mesh& m) {
         // No MarkChanged here: a mesh that grows through AddQuad has to be noticed without it.
         m.AddQuad({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0});
       },
       3},
  };
  for (const auto& s : kSteps) {
    s.change(*mesh);
    const window::GpuMesh* gpu = cache.Get(mesh);
    ASSERT_NE(gpu, nullptr) << s.step;
    EXPECT_EQ(cache.uploads(), s.uploads) << s.step;
    EXPECT_EQ(gpu->indexCount(), static_cast<GLsizei>(mesh->indices.size())) << s.step;
  }
  // The box's top was at 0.5 and moved up by 5. The quad added later reaches only y = 1, so it
  // does not affect the maximum.
  EXPECT_FLOAT_EQ(cache.Get(mesh)->bounds().max.y, 5.5f) << "the copy holds the moved vertices";
}

TEST_F(GpuCopies, ATextureIsUploadedAgainOnlyWhenItsPixelsChange) {
  window::TextureCache cache;
  auto texture = render::Texture::Solid("paint", Color::red);
  const GLuint first = cache.Get(texture);
  cache.Get(texture);
  EXPECT_EQ(cache.uploads(), 1);
  // The average is asked for before and after the Fill, so a value remembered from the red pixels
  // would show up as a failure below.
  EXPECT_EQ(cache.Average(texture), Color::red);
  texture->Fill(Color::blue);
  cache.Get(texture);
  EXPECT_EQ(cache.uploads(), 2);
  EXPECT_EQ(cache.Average(texture), Color::blue) << "the copy is of the new pixels";
  cache.Get(texture);
  EXPECT_EQ(cache.uploads(), 2);
  EXPECT_NE(first, 0u);
}

TEST_F(GpuCopies, ABatchLeavesOutTheTrianglesFacingAwayFromTheEye) {
  auto box = render::Mesh::Box("box");
  auto material = render::Material::Create("m", render::ShaderKind::Lit, Color::white);
  const struct {
    const char* seen;
    Vec3 eye;
    // Two triangles for each visible side of the box. From {10, 10, 10} the +x, +y and +z sides
    // show, giving 6 triangles or 18 indices; from straight ahead the eye lies between the planes
    // of the four other sides, which leaves one side and 6 indices.
    GLsizei triangles;
  } kViews[] = {
      {"square on, one face", {0, 0, -10}, 2},
      {"from a corner, three faces", {10, 10, 10}, 6},
  };
  for (const auto& v : kViews) {
    window::MeshBatcher batcher;
    // The eye is given before the mesh is added, since it decides which triangles are kept.
    batcher.Clear(v.eye);
    batcher.Add(*material, *box, engine::Mat4(1.0f));
    // Stays at -1 if Flush never calls back, so an empty batch cannot pass for a right count.
    GLsizei drawn = -1;
    batcher.Flush(
        [&](const render::Material&, const window::GpuMesh& m) { drawn = m.indexCount(); });
    EXPECT_EQ(drawn, 3 * v.triangles) << v.seen;
  }
}

// Flat ground seen from high above, through a fog that hides it: only what
// rises towards the camera shows.
class TerrainCopy : public testing::Test {
 protected:
  testing_support::EngineHarness h;
  render::Terrain* terrain = nullptr;

  // The camera is 100 above the ground and linear fog is complete at 90, so flat ground comes out
  // in the black fog colour. A full-height sample rises to 80, only 20 from the camera and nearer
  // than the fog's start at 30, so it keeps its white.
  void SetUp() override {
    engine::GameObject* cam = h.engine.CreateObject("Camera");
    cam->transform().SetPosition({0, 100, 0});
    cam->transform().SetEulerAngles({90, 0, 0});  // looking straight down
    auto* c = cam->AddComponent<render::Camera>();
    c->backgroundColor = Color::black;
    c->fieldOfView = 20;
    render::RenderSettings& rs = render::RenderSettings::Current();
    rs.ambientLight = Color::white;
    rs.fog = true;
    rs.fogMode = render::FogMode::Linear;
    rs.fogColor = Color::black;
    rs.fogStartDistance = 30;
    rs.fogEndDistance = 90;
    engine::GameObject* g = h.engine.CreateObject("Ground");
    g->transform().SetPosition({-50, 0, -50});
    terrain = g->AddComponent<render::Terrain>();
    terrain->width = terrain->length = 100;
    terrain->height = 80;
    terrain->Resize(129, 8);
    terrain->SetLayers(
        {render::TerrainLayer::Create("grass", render::Texture::Solid("grass", Color::white))});
  }
  // The brightest pixel of the middle row, near the centre.
  int Brightest() {
    window::GameWindow& w = window_testing::OffscreenWindow();
    w.Attach(h.engine);
    h.Frames(1);
    const window::Picture p = w.Capture();
    // Detached before returning, so the window does not hold on to an engine that ends with this
    // fixture.
    w.Detach();
    int best = 0;
    for (int x = kWidth / 2 - 10; x <= kWidth / 2 + 10; ++x)
      best = std::max(best, PixelAt(p, x, kHeight / 2).brightness());
    return best;
  }
};

TEST_F(TerrainCopy, ASingleHeightChangedAfterTheGroundWasDrawnIsDrawn) {
  EXPECT_LT(Brightest(), 30) << "the flat ground lies in the fog";
  // A spike of one sample next to the centre (an odd one, so no sampling of a
  // fingerprint could miss it and not the whole grid either).
  terrain->SetHeight(63, 64, 1.0f);
  EXPECT_GT(Brightest(), 300) << "the spike reaches out of the fog";
}

}  // namespace
