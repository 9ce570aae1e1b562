#pragma once
#include <vector>

#include "Collider.h"

namespace physics {

// A heightfield over a square grid: `resolution` samples a side, row by row
// along +z, each row along +x (heights[z * resolution + x]), in metres above the
// object. The grid spans `size` (x, z) metres from the object's origin, which is
// the terrain's corner. Always static.
class TerrainCollider final : public Collider {
  ENGINE_COMPONENT(TerrainCollider)
 public:
  std::vector<float> heights;
  int resolution = 0;
  engine::Vec2 size{0.0f};

  // heightScale turns samples of 0..1 (as render::Terrain keeps them) into metres.
  void SetHeights(std::vector<float> samples, int samplesPerSide, engine::Vec2 extent,
                  float heightScale = 1.0f) {
    heights = std::move(samples);
    if (heightScale != 1.0f) {
      for (float& h : heights) h *= heightScale;
    }
    resolution = samplesPerSide;
    size = extent;
  }
  std::string Build(const engine::Vec3& scale, BuiltShape& out) const override;
  PHYSICS_COLLIDER_FIELDS(resolution)
};

}  // namespace physics
