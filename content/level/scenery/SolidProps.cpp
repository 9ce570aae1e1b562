#include "content/level/scenery/SolidProps.h"

#include <cmath>

#include "content/RoadPath.h"
#include "content/level/scenery/BuildingModels.h"
#include "content/level/scenery/RoadSurfaces.h"
#include "content/level/scenery/RoadsideSpots.h"
#include "game/driving/CentreLine.h"

namespace content::scenery {
namespace {

using engine::Vec3;

constexpr float kSpacing = 2.0f;  // metres between the centre line's points

Vec3 Flat(Vec3 p) {
  p.y = 0;
  return p;
}

// A tunnel's walls, the piers of its two portals and the mounds banked beside it, as
// BuildingModels::Tunnel draws them.
void Tunnel(std::vector<SolidProps::Solid>& out, const Vec3& origin, float yaw, float length,
            float halfWidth) {
  const float inner = halfWidth + 1.6f, h = BuildingModels::kTunnelHeight, z = length * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    out.push_back({origin, yaw, {side * (inner + 0.5f), h * 0.5f, 0}, {1.0f, h, length}});
    for (float end : {-z, z})
      out.push_back({origin, yaw, {side * (inner + 3.0f), (h + 3) * 0.5f, end + (end < 0 ? -0.7f : 0.7f)},
                     {4.0f, h + 3, 1.4f}});
  }
}

}  // namespace

SolidProps::KerbFrame SolidProps::Kerb(const Box& b, const Vec3& nearestRoadPoint) {
  KerbFrame k;
  const bool across = b.size.x > b.size.z;  // lying along X: turned a quarter
  k.origin = Flat(b.position);
  k.yaw = across ? 90.0f : 0.0f;
  k.size = across ? Vec3(b.size.z, b.size.y, b.size.x) : b.size;
  // The frame's +X is world +X, or world -Z when turned.
  const Vec3 localX = across ? Vec3(0, 0, -1) : Vec3(1, 0, 0);
  k.inner = glm::dot(Flat(nearestRoadPoint) - k.origin, localX) < 0 ? -1 : 1;
  return k;
}

SolidProps::Solid SolidProps::Rail(const KerbFrame& k) {
  // RouteProps::Kerb draws the rail's posts here and its beam a little farther out.
  const float railX = -k.inner * (k.size.x * 0.5f - 0.15f);
  return {k.origin, k.yaw, {railX - k.inner * 0.04f, 0.5f, 0}, {0.3f, 1.0f, k.size.z}};
}

std::vector<SolidProps::Solid> SolidProps::Of(const Route& route) {
  std::vector<Solid> out;
  const game::CentreLine line(RoadPath::Sample(route.road, kSpacing));
  if (line.empty()) return out;
  for (const Box& b : route.failObjects) out.push_back(Rail(Kerb(b, line.Nearest(b.position).point)));
  for (const Atmosphere& a : route.atmosphere) {
    if (a.kind != "tunnel") continue;
    const game::CentreLine::Foot n = line.Nearest(a.zone.position);
    const float length =
        std::abs(n.tangent.x) * a.zone.size.x + std::abs(n.tangent.z) * a.zone.size.z + 2;
    Tunnel(out, Flat(n.point), RoadsideSpots::YawTowards(n.tangent), length,
           route.roadWidth * 0.5f + RoadSurfaces::kShoulder);
  }
  return out;
}

}  // namespace content::scenery
