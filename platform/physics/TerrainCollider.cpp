/*
 * Turns a grid of heights into a Bullet heightfield, or returns a message saying which setting is
 * wrong. The checks run first and `out` is filled only once they pass. The shape then points into
 * the heights and edge map held by `out`, so those must live as long as it does.
 */
#include "TerrainCollider.h"

#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include <algorithm>
#include <cmath>

#include "ShapeChecks.h"
#include "TerrainShape.h"

namespace physics {

std::string TerrainCollider::Build(const engine::Vec3& scale, BuiltShape& out) const {
  using engine::names::PrintFloat;
  if (resolution < 2) {
    return "has a bad resolution " + std::to_string(resolution) +
           ": a side needs at least 2 samples";
  }
  // Widened before multiplying, so a large resolution does not overflow int. The check above has
  // already ruled out negative values.
  const std::size_t samples = static_cast<std::size_t>(resolution) * resolution;
  if (heights.size() != samples) {
    return "has " + std::to_string(heights.size()) + " heights, but a resolution of " +
           std::to_string(resolution) + " needs " + std::to_string(samples);
  }
  if (!(std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0 && size.y > 0)) {
    return "has a bad size (" + PrintFloat(size.x) + ", " + PrintFloat(size.y) +
           "): both sides must be positive numbers";
  }
  // Must come before minmax_element, whose ordering breaks down on NaN.
  for (std::size_t i = 0; i < samples; ++i) {
    if (!std::isfinite(heights[i])) {
      return "has height " + std::to_string(i) + " that is not a number";
    }
  }
  const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
  out.heights = heights;  // Bullet reads the samples in place: the shape keeps its own
  out.edges = std::make_unique<btTriangleInfoMap>();
  auto field =
      std::make_unique<TerrainShape>(resolution, out.heights.data(), *low, *high, out.edges.get());
  // Samples sit on cell corners: 5 samples over 100 metres make 4 cells of 25.
  const float cellX = size.x / static_cast<float>(resolution - 1);
  const float cellZ = size.y / static_cast<float>(resolution - 1);
  field->setLocalScaling(btVector3(cellX * scale.x, scale.y, cellZ * scale.z));
  field->buildAccelerator();
  // Bullet centres a heightfield on its bounds; ours starts at the object's origin.
  out.offset = engine::Vec3(size.x * 0.5f * scale.x, (*low + *high) * 0.5f * scale.y,
                            size.y * 0.5f * scale.z);
  out.shape = std::move(field);
  out.concave = true;
  return {};
}

}  // namespace physics
