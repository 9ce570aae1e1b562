/*
 * Draws one frame of the 3D scene as seen by the active camera. Draw sets up the view, lighting
 * and GL state, Collect sorts the visible meshes into opaque and transparent lists, and DrawItems
 * submits a list, merging small opaque meshes through the batcher. The passes run in a fixed
 * order: opaque meshes, terrain, blob shadows, sky, transparent meshes. Each relies on the depth
 * and colour left by those before it, and on the GL state set just ahead of it.
 */
#include "platform/window/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Terrain.h"
#include "platform/window/Frustum.h"
#include "platform/window/ShaderSources.h"

namespace window {
namespace {

constexpr long kPurgeEvery = 300;  // frames between sweeps of dead GPU copies

// Climbs to the top of the hierarchy; two objects belong together when their roots are the same.
const engine::Transform* RootOf(const engine::Transform& t) {
  const engine::Transform* at = &t;
  while (at->parent()) at = at->parent();
  return at;
}

}  // namespace

SceneRenderer::SceneRenderer()
    : meshProgram_("mesh", shaders::kMeshVertex, shaders::kMeshFragment),
      missing_(
          render::Material::Create("missing", render::ShaderKind::Unlit, render::Color::magenta)) {}

// Gives the GPU copy, or null for no mesh or one that failed before. A failure is remembered by
// the mesh's address, so it is logged once instead of on each frame, and the rest of the scene
// still draws.
const GpuMesh* SceneRenderer::MeshOf(const engine::Engine& e,
                                     const std::shared_ptr<render::Mesh>& m) {
  if (!m || faulty_.contains(m.get())) return nullptr;
  try {
    return meshes_.Get(m);
  } catch (const std::exception& ex) {
    faulty_.insert(m.get());
    const_cast<engine::Engine&>(e).log().Write(
        std::string("The renderer skips a mesh: ") + ex.what(), engine::LogLevel::Warning);
    return nullptr;
  }
}

// Rebuilds both lists from scratch. The items hold raw pointers to meshes and materials owned
// elsewhere, so they are meant for the Draw that collected them.
void SceneRenderer::Collect(const engine::Engine& e, const render::Camera& camera,
                            const engine::Mat4& viewProj) {
  opaque_.clear();
  transparent_.clear();
  const Frustum frustum(viewProj);
  const engine::Vec3 eye = camera.transform().position();
  const engine::Transform* ownRoot = RootOf(camera.transform());
  for (render::MeshRenderer* r : e.FindObjectsOfType<render::MeshRenderer>()) {
    if (!r->enabled() || r->materials.empty()) continue;
    const render::MeshFilter* f = r->gameObject().GetComponent<render::MeshFilter>();
    if (!f) continue;
    // Fetched before the culling test because the bounds come from the GPU copy.
    const GpuMesh* mesh = MeshOf(e, f->mesh);
    if (!mesh) continue;
    const engine::Mat4 model = r->transform().localToWorldMatrix();
    const render::Bounds& b = mesh->bounds();
    const engine::Vec3 centre(model * engine::Vec4(b.center(), 1.0f));
    const engine::Vec3 half = b.size() * 0.5f;
    const glm::mat3 abs3(glm::abs(model[0]), glm::abs(model[1]), glm::abs(model[2]));
    // The half size of the world-aligned box around the turned and scaled one. A box of half size
    // 1 turned 45 degrees about Y gets 0.71 + 0.71 = 1.41 along X and Z, and stays 1 along Y.
    const engine::Vec3 extent = abs3 * half;
    if (!frustum.Sees(centre, extent)) {
      ++stats_.culled;
      continue;
    }
    const bool small = std::max({extent.x, extent.y, extent.z}) * 2.0f <= kNearHideSize;
    // Measures from the eye to the nearest point of the box, not its centre: 5 away along X with
    // an extent of 1 gives 4, and an eye inside gives 0. Objects under the camera's own root are
    // exempt.
    if (small && glm::length(glm::max(glm::abs(eye - centre) - extent, 0.0f)) < kNearHide &&
        RootOf(r->transform()) != ownRoot) {
      ++stats_.tooNear;
      continue;
    }
    // Only the first material is drawn; a null one falls back to the magenta placeholder.
    const render::Material* m = r->materials.front() ? r->materials.front().get() : missing_.get();
    const Item item{mesh, f->mesh.get(), model, m, glm::distance(centre, eye)};
    (m->shader == render::ShaderKind::Transparent ? transparent_ : opaque_).push_back(item);
  }
  // Near to far, so the depth test can reject hidden pixels before they are shaded.
  std::sort(opaque_.begin(), opaque_.end(),
            [](const Item& a, const Item& b) { return a.distance < b.distance; });
  // Far to near, because blending needs what lies behind to be in the picture already.
  std::sort(transparent_.begin(), transparent_.end(),
            [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

// Items too big for the batcher, or without matching normals, are drawn at once; the merged ones
// follow in Flush. Opaque items may therefore leave their sorted order, which the depth test makes
// harmless. Transparent items pass batch as false to keep theirs.
void SceneRenderer::DrawItems(const std::vector<Item>& items, const engine::Mat4& viewProj,
                              const SceneLighting& lighting, bool batch) {
  if (items.empty()) return;
  GlProgram& p = meshProgram_.For(lighting);
  p.Use();
  p.Set("uViewProj", viewProj);
  p.Set("uTex", 0);
  lighting.Apply(p);
  glActiveTexture(GL_TEXTURE0);
  auto draw = [&](const render::Material& m, const GpuMesh& mesh, const engine::Mat4& model) {
    p.Set("uModel", model);
    // The inverse transpose keeps normals at right angles to surfaces under uneven scaling.
    p.Set("uNormalMatrix", engine::Mat4(glm::inverseTranspose(glm::mat3(model))));
    p.Set("uColor", m.color.ToVec4());
    p.Set("uUnlit", m.shader == render::ShaderKind::Unlit ? 1.0f : 0.0f);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(m.texture));
    mesh.Draw();
    ++stats_.drawCalls;
    stats_.triangles += mesh.indexCount() / 3;
  };
  // Needed even when batch is false: otherwise Flush would draw the opaque batches again.
  batcher_.Clear(lighting.cameraPosition);
  for (const Item& it : items) {
    if (batch && MeshBatcher::Accepts(*it.source)) {
      batcher_.Add(*it.material, *it.source, it.model);
    } else {
      draw(*it.material, *it.mesh, it.model);
    }
  }
  // Merged vertices are in world space already.
  batcher_.Flush(
      [&](const render::Material& m, const GpuMesh& mesh) { draw(m, mesh, engine::Mat4(1.0f)); });
}

void SceneRenderer::Draw(const engine::Engine& e, int width, int height) {
  stats_ = {};
  if (++frame_ % kPurgeEvery == 0) {
    meshes_.Purge();
    textures_.Purge();
    terrain_.Purge();
  }
  glViewport(0, 0, width, height);
  // glClear leaves depth untouched while depth writes are masked off, so they must be on before
  // either clear below.
  glDepthMask(GL_TRUE);
  const render::Camera* camera = render::Camera::Active(e);
  if (!camera || width <= 0 || height <= 0) {
    glClearColor(kNoCamera.r, kNoCamera.g, kNoCamera.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  const render::RenderSettings& rs = render::RenderSettings::Current();
  const bool sky = camera->clearFlags == render::CameraClear::Skybox && rs.skybox;
  const render::Color bg = camera->clearFlags == render::CameraClear::DepthOnly
                               ? render::Color::black
                               : camera->backgroundColor;
  glClearColor(bg.r, bg.g, bg.b, 1.0f);
  // The sky covers whatever the scene leaves, so only depth needs clearing then.
  glClear(sky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  // The player's draw distance pulls the far plane in, and with it what is drawn at all.
  const render::RenderQuality& quality = render::RenderQuality::Current();
  // With a near plane of 0.3, a far plane of 1000 and a draw distance of 200, this is 200. A draw
  // distance of 0 gives 0.6, which keeps the far plane beyond the near one.
  const float farPlane =
      std::max(camera->nearClipPlane * 2.0f, std::min(camera->farClipPlane, quality.drawDistance));
  const engine::Mat4 viewProj =
      glm::perspective(glm::radians(camera->fieldOfView), static_cast<float>(width) / height,
                       camera->nearClipPlane, farPlane) *
      camera->ViewMatrix();
  const engine::Vec3 eye = camera->transform().position();
  // At 720 pixels high and 60 degrees this is 720 / 1.047, about 688. The floor of 1 degree avoids
  // dividing by zero.
  const float pixelsPerRadian = height / glm::radians(std::max(camera->fieldOfView, 1.0f));
  SceneLighting lighting = SceneLighting::Gather(e, rs, eye);
  const float tanHalf = std::tan(glm::radians(camera->fieldOfView) * 0.5f);
  // For 1280x720 at 90 degrees tanHalf is 1, giving about (0.0016, 0.0028, 1.78, 1).
  lighting.pixelRay = {2.0f / width, 2.0f / height, tanHalf * width / height, tanHalf};
  // Must come before the first pass, since each one takes its fog from this lighting.
  if (!quality.fog) lighting.fogMode = 0;

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // the view mirrors Z, so front faces turn clockwise
  // GL reads this constant white wherever a vertex array leaves the colour attribute disabled.
  glVertexAttrib4f(GlProgram::kColor, 1, 1, 1, 1);

  Collect(e, *camera, viewProj);
  DrawItems(opaque_, viewProj, lighting, true);
  for (const render::Terrain* t : e.FindObjectsOfType<render::Terrain>()) {
    if (!t->enabled()) continue;
    // Pushed back a little, so roads and marks laid on the ground win over it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    stats_.triangles += terrain_.Draw(*t, viewProj, lighting, pixelsPerRadian);
    glDisable(GL_POLYGON_OFFSET_FILL);
    ++stats_.drawCalls;
  }

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Shadows are tested against depth but do not write it, so they cannot hide what is drawn later.
  // The negative offset pulls them towards the eye, clear of the ground they lie on.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -2.0f);
  if (quality.shadows) blobs_.Draw(e, viewProj, lighting);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);

  // After the opaque passes, whose depth marks what the sky must not cover, and before the
  // transparent one, so that glass blends over the sky.
  if (sky) sky_.Draw(*rs.skybox, rs, viewProj, lighting);

  glEnable(GL_BLEND);
  // Transparent surfaces stay hidden behind opaque ones but write no depth, so one cannot cut out
  // another.
  glDepthMask(GL_FALSE);
  DrawItems(transparent_, viewProj, lighting, false);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

}  // namespace window
