#pragma once
// Where things may stand beside one route's road: spots walked along its centre line at a
// chosen distance beyond the edge, dropped where they would come near any road or into the
// clearings the route's own places need (its start, stations, ponds, gates, tunnels and
// delivery).
#include <cstdint>
#include <vector>

#include "content/RouteData.h"
#include "content/level/scenery/RoadNetwork.h"

namespace content::scenery {

class RoadsideSpots {
 public:
  struct Clearing {
    engine::Vec2 centre{0.0f};  // x, z
    float radius = 0;
  };
  struct Spot {
    engine::Vec3 position{0.0f};    // on y = 0
    engine::Vec3 tangent{0, 0, 1};  // the road's driving direction beside it
    engine::Vec3 right{1, 0, 0};
    int side = 1;  // +1 on the driver's right, -1 on the left
    float along = 0;
    // Towards the road, level.
    engine::Vec3 ToRoad() const { return right * static_cast<float>(-side); }
  };
  struct Pattern {
    float spacing = 10;                // metres between spots along the road
    float jitter = 0.4f;               // the share of the spacing a spot strays by
    float nearEdge = 5, farEdge = 20;  // metres beyond the road's edge
    int side = 0;                      // +1 right only, -1 left only, 0 either
    float bias = 1;                    // above 1 crowds the spots towards the near edge
    float clearance = 3;               // metres every spot keeps from the edge of any road
    float margin = 0;                  // metres kept beyond the route's clearings
    float skip = 0;                    // metres free of spots at both ends of the road
    std::uint32_t seed = 1;
  };

  RoadsideSpots(const RoadNetwork& roads, const Route& route);

  std::vector<Spot> Along(const Pattern& pattern) const;
  // Whether p keeps clearance from every road's edge and margin beyond every clearing.
  bool Clear(const engine::Vec3& p, float clearance, float margin) const;
  const std::vector<Clearing>& clearings() const { return clearings_; }
  const RoadNetwork::Line* line() const { return line_; }

  // The yaw (degrees) that turns a frame's +Z towards direction.
  static float YawTowards(const engine::Vec3& direction);

 private:
  const RoadNetwork& roads_;
  const RoadNetwork::Line* line_;
  std::vector<Clearing> clearings_;
};

}  // namespace content::scenery
