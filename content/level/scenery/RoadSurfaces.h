#pragma once
// The road's four surfaces, textured across the strip (u from the left shoulder to the right
// one) and along it (v in tile lengths): asphalt with lane marks, packed snow with wheel ruts,
// mud with puddles, and loose rock.
#include <memory>

#include "platform/render/Material.h"

namespace content::scenery {

class RoadSurfaces {
 public:
  enum Surface { kAsphalt, kSnow, kMud, kRock, kSurfaces };
  static constexpr float kTileLength = 16.0f;  // metres of road one texture covers
  static constexpr float kShoulder = 0.7f;     // metres of shoulder beyond each edge

  static std::shared_ptr<render::Material> Make(Surface surface);
};

}  // namespace content::scenery
