#include "platform/window/MeshBatcher.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace window {

void MeshBatcher::Clear() {
  for (Batch& b : batches_) {
    b.vertices.clear();
    b.indices.clear();
    b.material = nullptr;
  }
  batches_.resize(0);
}

void MeshBatcher::Add(const render::Material& material, const render::Mesh& mesh,
                      const engine::Mat4& model) {
  Batch* batch = nullptr;
  for (Batch& b : batches_)
    if (b.material == &material) batch = &b;
  if (!batch) {
    batches_.emplace_back();
    batch = &batches_.back();
    batch->material = &material;
  }
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
  const auto base = static_cast<std::uint32_t>(batch->vertices.size());
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const engine::Vec3 p(model * engine::Vec4(mesh.positions[i], 1.0f));
    const engine::Vec3 n = glm::normalize(normalMatrix * mesh.normals[i]);
    const engine::Vec2 uv = mesh.uvs.empty() ? engine::Vec2(0.0f) : mesh.uvs[i];
    const render::Color c = mesh.colors.empty() ? render::Color::white : mesh.colors[i];
    batch->vertices.push_back(
        {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}});
  }
  for (std::uint32_t index : mesh.indices) batch->indices.push_back(base + index);
}

}  // namespace window
