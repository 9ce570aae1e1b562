/*
 * Turns a mesh held in memory into interleaved vertices plus 32-bit indices on the GPU, and caches
 * the result per mesh. A GpuMesh creates its buffers once and then fills them through Upload,
 * either from its constructor or again and again by the caller. MeshCache decides on each Get
 * whether the existing copy still matches the source mesh or has to be built anew. All of it,
 * destruction included, needs the OpenGL context to be current.
 */
#include "platform/window/GpuMesh.h"

#include <cstddef>

#include "platform/window/GlProgram.h"

namespace window {
namespace {

using Vertex = GpuMesh::Vertex;

// Sums the face normals at each vertex. The cross product is left unnormalised, so its length is
// twice the triangle's area and large faces weigh more: legs of 2 and 1 add a vector of length 2.
std::vector<engine::Vec3> SmoothNormals(const render::Mesh& m) {
  std::vector<engine::Vec3> normals(m.positions.size(), engine::Vec3(0.0f));
  for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const std::uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
    const engine::Vec3 n =
        glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (engine::Vec3& n : normals) {
    const float len = glm::length(n);
    // Vertices in no triangle, or only in degenerate ones, have a sum near zero; they get straight
    // up instead of a division by zero.
    n = len > 1e-12f ? n / len : engine::Vec3(0, 1, 0);
  }
  return normals;
}

void Attribute(GLuint slot, int count, std::size_t offset) {
  glEnableVertexAttribArray(slot);
  glVertexAttribPointer(slot, count, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

GpuMesh::GpuMesh(const render::Mesh& mesh) : bounds_(mesh.bounds()) {
  // Runs before the indices and optional arrays are used to subscript the others below.
  mesh.Validate();
  const std::vector<engine::Vec3> smooth =
      mesh.normals.empty() ? SmoothNormals(mesh) : std::vector<engine::Vec3>{};
  const std::vector<engine::Vec3>& normals = mesh.normals.empty() ? smooth : mesh.normals;
  std::vector<Vertex> vertices(mesh.positions.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    Vertex& v = vertices[i];
    const engine::Vec3& p = mesh.positions[i];
    const engine::Vec3& n = normals[i];
    const engine::Vec2 uv = mesh.uvs.empty() ? engine::Vec2(0.0f) : mesh.uvs[i];
    const render::Color c = mesh.colors.empty() ? render::Color::white : mesh.colors[i];
    v = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}};
  }
  CreateBuffers();
  Upload(vertices, mesh.indices, false);
}

GpuMesh::GpuMesh() {
  CreateBuffers();
}

// The attribute pointers capture the array buffer bound at that moment, so vbo_ must be bound
// first. The vertex array also remembers ibo_.
void GpuMesh::CreateBuffers() {
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glGenBuffers(1, &ibo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  Attribute(GlProgram::kPosition, 3, offsetof(Vertex, position));
  Attribute(GlProgram::kNormal, 3, offsetof(Vertex, normal));
  Attribute(GlProgram::kUv, 2, offsetof(Vertex, uv));
  Attribute(GlProgram::kColor, 4, offsetof(Vertex, color));
  glBindVertexArray(0);
}

void GpuMesh::Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices,
                     bool everyFrame) {
  const GLenum usage = everyFrame ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
               vertices.data(), usage);
  // Binding vao_ has already brought ibo_ back as the element buffer, so only the vertex buffer
  // needed binding.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               usage);
  glBindVertexArray(0);
  indexCount_ = static_cast<GLsizei>(indices.size());
}

GpuMesh::~GpuMesh() {
  glDeleteBuffers(1, &ibo_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::Draw() const {
  if (indexCount_ == 0) return;
  glBindVertexArray(vao_);
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

void GpuMesh::Bind() const {
  glBindVertexArray(vao_);
}

const GpuMesh* MeshCache::Get(const std::shared_ptr<render::Mesh>& mesh) {
  if (!mesh || mesh->indices.empty()) return nullptr;
  Entry& e = entries_[mesh.get()];
  // The weak pointer catches a new mesh allocated at a dead one's address: the key matches, but
  // the old source no longer locks to it.
  const bool same = e.gpu && e.source.lock() == mesh && e.positions == mesh->positions.data() &&
                    e.indices == mesh->indices.data() && e.vertexCount == mesh->positions.size() &&
                    e.indexCount == mesh->indices.size() && e.revision == mesh->revision();
  if (same) return e.gpu.get();
  e.source = mesh;
  e.positions = mesh->positions.data();
  e.indices = mesh->indices.data();
  e.vertexCount = mesh->positions.size();
  e.indexCount = mesh->indices.size();
  e.revision = mesh->revision();
  e.gpu = std::make_unique<GpuMesh>(*mesh);
  ++uploads_;
  return e.gpu.get();
}

void MeshCache::Purge() {
  std::erase_if(entries_, [](const auto& kv) { return kv.second.source.expired(); });
}

}  // namespace window
