#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/window/GpuMesh.h"

namespace window {

// Merges the frame's small opaque meshes that share a material into one draw:
// their vertices are moved into world space on the CPU and sent as one buffer.
// A software rasteriser spends more on each draw call than on a few hundred
// vertices, and a truck is dozens of small parts.
class MeshBatcher {
 public:
  static constexpr std::size_t kMaxVertices = 300;

  // Small enough, and with the normals the batch needs.
  static bool Accepts(const render::Mesh& mesh) {
    return mesh.vertexCount() <= kMaxVertices && mesh.normals.size() == mesh.vertexCount();
  }
  void Clear();
  void Add(const render::Material& material, const render::Mesh& mesh, const engine::Mat4& model);
  // Uploads each batch, then hands it over with its material, in the order the
  // materials were first seen.
  template <class Draw>
  void Flush(Draw&& draw) {
    for (std::size_t i = 0; i < batches_.size(); ++i) {
      if (buffers_.size() <= i) buffers_.push_back(std::make_unique<GpuMesh>());
      buffers_[i]->Upload(batches_[i].vertices, batches_[i].indices, true);
      draw(*batches_[i].material, *buffers_[i]);
    }
  }
  std::size_t batchCount() const { return batches_.size(); }

 private:
  struct Batch {
    const render::Material* material = nullptr;
    std::vector<GpuMesh::Vertex> vertices;
    std::vector<std::uint32_t> indices;
  };
  std::vector<Batch> batches_;
  std::vector<std::unique_ptr<GpuMesh>> buffers_;
};

}  // namespace window
