#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/render/Mesh.h"

namespace window {

// Vertex and index buffers of one mesh in the layout every program reads:
// position, normal, uv and colour, interleaved.
class GpuMesh {
 public:
  struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
  };
  // Missing normals are made smooth; missing uvs are 0 and missing colours white.
  explicit GpuMesh(const render::Mesh& mesh);
  // An empty mesh whose contents are replaced every frame (merged small meshes).
  GpuMesh();
  void Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices,
              bool everyFrame);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  void Draw() const;
  // Binds the buffers, for draws of parts of the index buffer.
  void Bind() const;
  GLsizei indexCount() const { return indexCount_; }
  const render::Bounds& bounds() const { return bounds_; }

 private:
  void CreateBuffers();

  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLsizei indexCount_ = 0;
  render::Bounds bounds_;
};

// GPU copies of the game's meshes, made on first use and dropped once the mesh is
// gone. A mesh is uploaded again when its vertex or index buffers are new ones
// or change size, or when it was marked changed; otherwise never.
class MeshCache {
 public:
  const GpuMesh* Get(const std::shared_ptr<render::Mesh>& mesh);
  void Purge();
  std::size_t size() const { return entries_.size(); }
  // Meshes sent to the GPU so far (first copies and fresh ones).
  long uploads() const { return uploads_; }

 private:
  struct Entry {
    std::weak_ptr<render::Mesh> source;
    std::unique_ptr<GpuMesh> gpu;
    const void* positions = nullptr;
    const void* indices = nullptr;
    std::size_t vertexCount = 0, indexCount = 0;
    std::uint64_t revision = 0;
  };
  std::map<const render::Mesh*, Entry> entries_;
  long uploads_ = 0;
};

}  // namespace window
