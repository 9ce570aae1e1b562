/*
 * Gathers triangles on the CPU into one batch per material. Clear starts a frame, Add moves a mesh
 * into world space and appends its eye-facing triangles to the batch of its material, and Flush
 * uploads the result. The scratch arrays world_ and placed_ are refilled by each Add, while
 * batches_ and eye_ last until the next Clear.
 */
#include "platform/window/MeshBatcher.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace window {

void MeshBatcher::Clear(const engine::Vec3& eye) {
  for (Batch& b : batches_) {
    b.vertices.clear();
    b.indices.clear();
    b.material = nullptr;
  }
  batches_.resize(0);
  eye_ = eye;
}

void MeshBatcher::Add(const render::Material& material, const render::Mesh& mesh,
                      const engine::Mat4& model) {
  Batch* batch = nullptr;
  // Materials are matched by address, so equal materials at two addresses get two batches.
  for (Batch& b : batches_)
    if (b.material == &material) batch = &b;
  if (!batch) {
    batches_.emplace_back();
    batch = &batches_.back();
    batch->material = &material;
  }
  const std::size_t n = mesh.positions.size();
  world_.resize(n);
  for (std::size_t i = 0; i < n; ++i)
    world_[i] = engine::Vec3(model * engine::Vec4(mesh.positions[i], 1.0f));
  placed_.assign(n, kUnused);
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
  // Appends a vertex when a kept triangle first needs it and returns the stored index after that,
  // so shared vertices go in once and those of dropped triangles stay out.
  auto place = [&](std::uint32_t i) {
    if (placed_[i] != kUnused) return placed_[i];
    const engine::Vec3& p = world_[i];
    const engine::Vec3 nrm = glm::normalize(normalMatrix * mesh.normals[i]);
    const engine::Vec2 uv = mesh.uvs.empty() ? engine::Vec2(0.0f) : mesh.uvs[i];
    const render::Color c = mesh.colors.empty() ? render::Color::white : mesh.colors[i];
    placed_[i] = static_cast<std::uint32_t>(batch->vertices.size());
    batch->vertices.push_back(
        {{p.x, p.y, p.z}, {nrm.x, nrm.y, nrm.z}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}});
    return placed_[i];
  };
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    if (a >= n || b >= n || c >= n) continue;  // edited since it was checked: drawn as far as sound
    // Front faces wind so that this points out of them; in world space it
    // turns over with a mirroring model matrix, as the screen's winding does.
    const engine::Vec3 out = glm::cross(world_[b] - world_[a], world_[c] - world_[a]);
    // With a (0,0,0), b (1,0,0) and c (0,1,0), out is (0,0,1): an eye at z = 5 keeps the triangle,
    // one at z = -5 or edge-on drops it.
    if (glm::dot(out, eye_ - world_[a]) <= 0.0f) continue;
    batch->indices.insert(batch->indices.end(), {place(a), place(b), place(c)});
  }
}

}  // namespace window
