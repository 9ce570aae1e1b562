#pragma once
// One mesh gathered from many flat-shaded pieces, each with a colour of its own in the vertex
// colours. A truck's static parts that share a material become one mesh and so one draw.
#include <array>
#include <memory>
#include <string>

#include "platform/render/Color.h"
#include "platform/render/Mesh.h"

namespace content::level::trucks {

class PartMesh {
 public:
  using Vec3 = engine::Vec3;
  // Eight corners indexed by bits: bit 0 set on the +X side, bit 1 on top (+Y), bit 2 in front
  // (+Z). Opposite faces need not be parallel: a raked windscreen or a tapered roof is one hull.
  using Corners = std::array<Vec3, 8>;

  explicit PartMesh(std::string name = "Part") : mesh_(std::make_shared<render::Mesh>(name)) {}

  // A box centred at center, turned by euler degrees (the engine's order) about its centre.
  void Box(const Vec3& center, const Vec3& size, const render::Color& c, const Vec3& euler = {});
  void Hull(const Corners& corners, const render::Color& c);
  // A round solid from a to b, radius ra at a and rb at b; each end closed or left open.
  void Frustum(const Vec3& a, const Vec3& b, float ra, float rb, int segments,
               const render::Color& c, bool capA = true, bool capB = true);
  void Cylinder(const Vec3& a, const Vec3& b, float radius, int segments, const render::Color& c) {
    Frustum(a, b, radius, radius, segments, c);
  }
  // A square bar from a to b, thick across.
  void Beam(const Vec3& a, const Vec3& b, float thick, const render::Color& c);
  // One face, corners counter-clockwise seen from the side it faces.
  void Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const render::Color& col);
  // Another gathered mesh, its colours multiplied by tint.
  void Append(const PartMesh& other, const render::Color& tint = render::Color::white);

  bool empty() const { return mesh_->positions.empty(); }
  std::size_t vertexCount() const { return mesh_->vertexCount(); }
  const render::Mesh& mesh() const { return *mesh_; }
  // A finished copy under that name.
  std::shared_ptr<render::Mesh> Build(const std::string& name) const;

 private:
  // Two directions square to axis and to each other, with u x v along axis.
  static void Across(const Vec3& axis, Vec3& u, Vec3& v);
  void Paint(std::size_t from, const render::Color& c);
  std::shared_ptr<render::Mesh> mesh_;
};

}  // namespace content::level::trucks
