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
// vertices, and a truck is dozens of small parts. As the vertices are moved
// anyway, the triangles that face away from the eye are left out here (the
// draws cull back faces, and a software rasteriser would shade the vertices and
// set up the triangles before finding that out).
class MeshBatcher {
 public:
  static constexpr std::size_t kMaxVertices = 300;

  // Small enough, and with the normals the batch needs.
  static bool Accepts(const render::Mesh& mesh) {
    return mesh.vertexCount() <= kMaxVertices && mesh.normals.size() == mesh.vertexCount();
  }
  // Starts a frame seen from eye (world space).
  void Clear(const engine::Vec3& eye);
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
  engine::Vec3 eye_{0.0f};
  // Per vertex of the mesh being added: where it lies in the world, and its
  // place in the batch (or kUnused).
  static constexpr std::uint32_t kUnused = 0xffffffffu;
  std::vector<engine::Vec3> world_;
  std::vector<std::uint32_t> placed_;
};

}  // namespace window
