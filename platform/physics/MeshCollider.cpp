/*
 * Checks a mesh's lists and builds a Bullet shape from them: a hull of the vertices when convex,
 * otherwise a static triangle mesh with edge data. The index checks come first because the later
 * loops index vertices directly.
 */
#include "MeshCollider.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletCollisionCommon.h>

#include "BulletMath.h"
#include "ShapeChecks.h"

namespace physics {

std::string MeshCollider::Build(const engine::Vec3& scale, BuiltShape& out) const {
  if (triangles.empty()) return "has a mesh with no triangles";
  if (triangles.size() % 3 != 0) {
    return "has a triangle list of " + std::to_string(triangles.size()) +
           " indices, which is not a multiple of 3";
  }
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    if (!IsFinite(vertices[i])) return "has vertex " + std::to_string(i) + " that is not a number";
  }
  const int count = static_cast<int>(vertices.size());
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    if (triangles[i] < 0 || triangles[i] >= count) {
      // Index position 7, for example, is reported as triangle 2.
      return "has triangle " + std::to_string(i / 3) + " with vertex index " +
             std::to_string(triangles[i]) + ", but only " + std::to_string(count) + " vertices";
    }
  }
  if (convex) {
    auto hull = std::make_unique<btConvexHullShape>();
    // The hull takes all vertices, whether a triangle uses them or not. Passing false puts off the
    // bounds, so recalcLocalAabb must follow the last point.
    for (const engine::Vec3& v : vertices) hull->addPoint(ToBt(v * scale), false);
    hull->recalcLocalAabb();
    out.shape = std::move(hull);
    return {};
  }
  auto mesh = std::make_unique<btTriangleMesh>(true, false);
  int kept = 0;
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    const btVector3 a = ToBt(vertices[triangles[i]] * scale);
    const btVector3 b = ToBt(vertices[triangles[i + 1]] * scale);
    const btVector3 c = ToBt(vertices[triangles[i + 2]] * scale);
    // The cross product is twice the area, so this drops triangles with an area under about 5e-7
    // at world scale.
    if ((b - a).cross(c - a).length2() < 1e-12f) continue;  // no area: nothing to touch
    mesh->addTriangle(a, b, c);
    ++kept;
  }
  if (kept == 0) {
    return "has a mesh with no triangles (all " + std::to_string(triangles.size() / 3) +
           " have no area)";
  }
  // The shape keeps plain pointers to the mesh and the edge map, so both have to move into out
  // along with it.
  auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
  out.edges = std::make_unique<btTriangleInfoMap>();
  btGenerateInternalEdgeInfo(shape.get(), out.edges.get());
  out.shape = std::move(shape);
  out.mesh = std::move(mesh);
  out.concave = true;
  return {};
}

}  // namespace physics
