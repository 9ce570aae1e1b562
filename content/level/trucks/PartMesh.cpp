/*
 * Builds solids by appending faces to one mesh and colouring the vertices just added. Boxes and
 * beams are reduced to eight corners, which become six quads; round solids are made of side quads
 * and cap triangles. Each adding step notes the vertex count first and paints from there on, so
 * earlier pieces keep their colours and the colour list stays as long as the position list.
 */
#include "content/level/trucks/PartMesh.h"

#include <cmath>
#include <numbers>

namespace content::level::trucks {

using engine::Vec3;

// Relies on new vertices being at the end of the mesh: from is the position count taken before
// they were added.
void PartMesh::Paint(std::size_t from, const render::Color& c) {
  mesh_->colors.resize(mesh_->positions.size(), c);
  for (std::size_t i = from; i < mesh_->colors.size(); ++i) mesh_->colors[i] = c;
}

void PartMesh::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                    const render::Color& col) {
  const std::size_t from = mesh_->positions.size();
  mesh_->AddQuad(a, b, c, d);
  Paint(from, col);
}

void PartMesh::Hull(const Corners& k, const render::Color& c) {
  // Each face's corners counter-clockwise seen from outside.
  static constexpr int kFaces[6][4] = {{1, 3, 7, 5}, {0, 4, 6, 2}, {2, 6, 7, 3},
                                       {0, 1, 5, 4}, {4, 5, 7, 6}, {0, 2, 3, 1}};
  for (const auto& f : kFaces) Quad(k[f[0]], k[f[1]], k[f[2]], k[f[3]], c);
}

void PartMesh::Box(const Vec3& center, const Vec3& size, const render::Color& c,
                   const Vec3& euler) {
  const engine::Quat turn = engine::QuatFromEuler(euler);
  Corners k;
  for (int i = 0; i < 8; ++i) {
    // Bits of i pick the side on each axis: i = 5 with size (2, 1, 4) gives the offset (1, -0.5,
    // 2) before the turn.
    const Vec3 side(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    k[i] = center + turn * (side * size);
  }
  Hull(k, c);
}

void PartMesh::Across(const Vec3& axis, Vec3& u, Vec3& v) {
  // A helper nearly parallel to axis would give a cross product close to zero, which can't be
  // normalized well, so steep axes use kRight instead. The axis must have length 1, so callers
  // need two different end points.
  const Vec3 helper = std::fabs(axis.y) < 0.9f ? engine::kUp : engine::kRight;
  u = glm::normalize(glm::cross(helper, axis));
  v = glm::cross(axis, u);
}

void PartMesh::Beam(const Vec3& a, const Vec3& b, float thick, const render::Color& c) {
  Vec3 u, v;
  Across(glm::normalize(b - a), u, v);
  u *= thick / 2;
  v *= thick / 2;
  Corners k;
  for (int i = 0; i < 8; ++i) k[i] = (i & 4 ? b : a) + (i & 1 ? u : -u) + (i & 2 ? v : -v);
  Hull(k, c);
}

void PartMesh::Frustum(const Vec3& a, const Vec3& b, float ra, float rb, int segments,
                       const render::Color& c, bool capA, bool capB) {
  Vec3 u, v;
  Across(glm::normalize(b - a), u, v);
  auto rim = [&](const Vec3& at, float r, int k) {
    const double t = 2 * std::numbers::pi * k / segments;
    return at + (u * static_cast<float>(std::cos(t)) + v * static_cast<float>(std::sin(t))) * r;
  };
  for (int k = 0; k < segments; ++k) {
    const Vec3 a0 = rim(a, ra, k), a1 = rim(a, ra, k + 1);
    const Vec3 b0 = rim(b, rb, k), b1 = rim(b, rb, k + 1);
    Quad(a0, a1, b1, b0, c);
    if (capA) {
      const std::size_t from = mesh_->positions.size();
      // The rim points run the other way round than in the cap at b, because this cap faces away
      // from b.
      mesh_->AddTriangle(a, a1, a0);
      Paint(from, c);
    }
    if (capB) {
      const std::size_t from = mesh_->positions.size();
      mesh_->AddTriangle(b, b0, b1);
      Paint(from, c);
    }
  }
}

void PartMesh::Append(const PartMesh& other, const render::Color& tint) {
  const render::Mesh& o = *other.mesh_;
  render::Mesh& m = *mesh_;
  // Taken before the vertices are inserted: with 24 already here, index 3 of the other mesh
  // becomes 27.
  const auto base = static_cast<std::uint32_t>(m.positions.size());
  m.positions.insert(m.positions.end(), o.positions.begin(), o.positions.end());
  m.normals.insert(m.normals.end(), o.normals.begin(), o.normals.end());
  m.uvs.insert(m.uvs.end(), o.uvs.begin(), o.uvs.end());
  for (const render::Color& c : o.colors) m.colors.push_back(c * tint);
  for (std::uint32_t i : o.indices) m.indices.push_back(base + i);
}

std::shared_ptr<render::Mesh> PartMesh::Build(const std::string& name) const {
  // Copies the mesh itself, so pieces added later don't reach a mesh already handed out.
  auto out = std::make_shared<render::Mesh>(*mesh_);
  out->name = name;
  return out;
}

}  // namespace content::level::trucks
