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

// Along a frame turned yaw degrees: its +X (right) and +Z (forward) in the world.
Vec3 Along(float yaw, const Vec3& v) {
  const float a = glm::radians(yaw);
  return Vec3(std::cos(a), 0, -std::sin(a)) * v.x + Vec3(0, v.y, 0) +
         Vec3(std::sin(a), 0, std::cos(a)) * v.z;
}

// A gate's two pillars, as RouteProps::Gate draws them.
void Gate(std::vector<SolidProps::Solid>& out, const Vec3& origin, float yaw, float halfSpan) {
  for (float x : {-halfSpan, halfSpan}) out.push_back({origin, yaw, {x, 4.3f, 0}, {0.7f, 8.6f, 0.7f}});
}

// A fuel station's pump island with its pumps, the canopy's posts, the shop and the price
// pylon, as BuildingModels::Station draws them in the frame StationLooks gives it.
void Station(std::vector<SolidProps::Solid>& out, const game::CentreLine& line, const Station& st,
             float half, int index) {
  const Vec3 centre = Flat(st.zone.position);
  const game::CentreLine::Foot n = line.Nearest(centre);
  const Vec3 right(n.tangent.z, 0, -n.tangent.x);
  const float lateral = glm::dot(centre - Flat(n.point), right);
  const float side = lateral < 0 ? -1.0f : 1.0f;
  const float yaw = RoadsideSpots::YawTowards(n.tangent * side);
  const bool alongZ = std::abs(n.tangent.z) >= std::abs(n.tangent.x);
  const Vec3 zone = alongZ ? st.zone.size : Vec3(st.zone.size.z, st.zone.size.y, st.zone.size.x);
  const float hx = zone.x * 0.5f, hz = zone.z * 0.5f, roadEdge = std::abs(lateral) - half;
  const float arriving = -side, islandX = hx + 1.2f, roof = 7.6f;
  out.push_back({centre, yaw, {islandX, 1.0f, 0}, {1.3f, 2.0f, 2 * hz + 1}, index});
  for (float z : {-hz - 0.5f, hz + 0.5f})
    out.push_back({centre, yaw, {islandX, roof * 0.5f, z}, {0.45f, roof, 0.45f}, index});
  out.push_back({centre, yaw, {hx + 11.0f, 2.1f, arriving * 4.0f}, {7.0f, 4.2f, 9.0f}, index});
  out.push_back({centre, yaw, {-roadEdge + 1.4f, 3.2f, arriving * (hz + 10.0f)}, {0.5f, 6.4f, 0.5f},
                 index});
}

// The delivery zone's gate and the depot behind it, as RouteDressing's Delivery lays them.
void Delivery(std::vector<SolidProps::Solid>& out, const game::CentreLine& line, const Box& zone) {
  const game::CentreLine::Foot n = line.Nearest(zone.position);
  const float yaw = std::round(RoadsideSpots::YawTowards(n.tangent) / 90) * 90;
  const bool turned = static_cast<int>(std::abs(yaw)) % 180 == 90;
  const Vec3 size = turned ? Vec3(zone.size.z, zone.size.y, zone.size.x) : zone.size;
  const Vec3 centre = Flat(zone.position);
  Gate(out, centre + Along(yaw, {0, 0, -size.z * 0.5f - 0.5f}), yaw, size.x * 0.5f + 0.6f);
  const Vec3 depot = centre + Along(yaw, {0, 0, size.z * 0.5f + 13});
  out.push_back({depot, yaw + 180, {0, 3.75f, 0}, {18.0f, 7.5f, 12.0f}});
  out.push_back({depot, yaw + 180, {0, 0.6f, 7.3f}, {10.0f, 1.2f, 2.6f}});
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
  const float half = route.roadWidth * 0.5f;
  for (const Box& b : route.checkpoints) {
    const game::CentreLine::Foot n = line.Nearest(b.position);
    Gate(out, Flat(n.point), RoadsideSpots::YawTowards(n.tangent), half + 1.7f);
  }
  for (std::size_t i = 0; i < route.stations.size(); ++i)
    Station(out, line, route.stations[i], half, static_cast<int>(i));
  Delivery(out, line, route.delivery);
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
