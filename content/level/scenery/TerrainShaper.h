#pragma once
// Lays the map's terrain out under the roads: flat where the trucks drive and for a wide margin
// beside every road (the physics ground is a flat box), rolling hills farther out and mountains
// towards the edge; painted with the worn verge along the roads, patches of a second cover, and
// rock on the hills.
#include "content/RouteData.h"
#include "content/level/scenery/RoadNetwork.h"
#include "platform/render/Terrain.h"

namespace content::scenery {

class TerrainShaper {
 public:
  static constexpr float kFlatMargin = 42.0f;  // metres beyond a road's edge kept at y = 0
  static constexpr float kReach = 600.0f;      // ground shown around the route being played
  static constexpr float kMaxHeight = 120.0f;
  static constexpr int kResolution = 257;  // heightmap and paint, points a side

  // Sizes, places, shapes and paints terrain around the focus route, or around every road when
  // there is none.
  static void Shape(render::Terrain& terrain, const RoadNetwork& roads, const Route* focus);
};

}  // namespace content::scenery
