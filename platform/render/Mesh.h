#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/Color.h"

namespace render {

// An axis-aligned box in a mesh's own space.
struct Bounds {
  engine::Vec3 min{0.0f};
  engine::Vec3 max{0.0f};
  engine::Vec3 center() const { return (min + max) * 0.5f; }
  engine::Vec3 size() const { return max - min; }
  bool Contains(const engine::Vec3& p) const {
    return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y &&
           p.z <= max.z;
  }
};

// Triangle geometry. Triangles wind so that cross(b - a, c - a) points out of their
// front face. The builders give every flat face vertices of its own, so a face's
// normals are all its plane's normal and flat shading needs nothing more.
class Mesh {
 public:
  std::string name;
  std::vector<engine::Vec3> positions;
  std::vector<engine::Vec3> normals;   // empty, or one per position
  std::vector<engine::Vec2> uvs;       // empty, or one per position
  std::vector<Color> colors;           // empty, or one per position
  std::vector<std::uint32_t> indices;  // three per triangle

  Mesh() = default;
  explicit Mesh(std::string name) : name(std::move(name)) {}

  Bounds bounds() const;
  std::size_t vertexCount() const { return positions.size(); }
  std::size_t triangleCount() const { return indices.size() / 3; }
  // Smooth normals: each vertex gets the area-weighted sum of its triangles' normals.
  void RecalculateNormals();
  // Throws std::invalid_argument naming the mesh and the first fault found.
  void Validate() const;
  // The vertex lists are open to edit in place; say so after such an edit (the
  // same buffers, the same sizes), and a GPU copy of the mesh is made again.
  // Buffers replaced or resized are seen without it.
  void MarkChanged();
  std::uint64_t revision() const { return revision_; }

  // A flat triangle or quad (corners counter-clockwise seen from the front) with
  // vertices of its own.
  void AddTriangle(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c,
                   const engine::Vec2& ua = {0, 0}, const engine::Vec2& ub = {1, 0},
                   const engine::Vec2& uc = {0, 1});
  void AddQuad(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c,
               const engine::Vec3& d);

  // Centred on the origin.
  static std::shared_ptr<Mesh> Box(std::string name, const engine::Vec3& size = {1, 1, 1});
  // In the XZ plane facing up, cells x cells squares sharing their vertices.
  static std::shared_ptr<Mesh> Plane(std::string name, float width = 10, float depth = 10,
                                     int cells = 1);
  // Upright on the Y axis, centred on the origin, with flat sides and caps.
  static std::shared_ptr<Mesh> Cylinder(std::string name, float radius = 0.5f, float height = 2,
                                        int segments = 16);
  // Latitude and longitude facets.
  static std::shared_ptr<Mesh> Sphere(std::string name, float radius = 0.5f, int segments = 16,
                                      int rings = 8);

 private:
  std::uint32_t AddVertex(const engine::Vec3& p, const engine::Vec3& n, const engine::Vec2& uv);

  std::uint64_t revision_ = 0;
};

}  // namespace render
