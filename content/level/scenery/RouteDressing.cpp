#include "content/level/scenery/RouteDressing.h"

#include <cmath>
#include <string>

#include "content/StationBay.h"
#include "content/level/scenery/BayMarkings.h"
#include "content/level/scenery/BuildingModels.h"
#include "content/level/scenery/DeferredMesh.h"
#include "content/level/scenery/Dice.h"
#include "content/level/scenery/MeshMerger.h"
#include "content/level/scenery/Precipitation.h"
#include "content/level/scenery/RoadSurfaces.h"
#include "content/level/scenery/RoadsideSpots.h"
#include "content/level/scenery/RouteProps.h"
#include "content/level/scenery/SceneryAtlas.h"
#include "content/level/scenery/SolidProps.h"
#include "content/level/scenery/TreeModels.h"
#include "game/driving/ArrowRotation.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace content::scenery {
namespace {

using engine::Vec3;
using render::Color;

struct Context {
  const Route& route;
  const RoadNetwork& roads;
  const RoadsideSpots& spots;
  const render::Terrain& ground;
  MeshMerger& mesh;
  Dice& dice;
  float half;  // the road's half width
};

Vec3 Flat(Vec3 p) {
  p.y = 0;
  return p;
}

// A frame on the road's centre line nearest to p, its +Z the driving direction.
engine::Mat4 OnRoad(const Context& c, const Vec3& p) {
  const RoadNetwork::Nearest n = c.roads.Closest(p, 80);
  if (!n.line) return MeshMerger::Frame(Flat(p), 0);
  return MeshMerger::Frame(Flat(n.point), RoadsideSpots::YawTowards(n.tangent));
}

engine::GameObject* MeshChild(engine::GameObject& parent, const std::string& name,
                              std::shared_ptr<render::Mesh> mesh,
                              std::shared_ptr<render::Material> material) {
  engine::GameObject* g = parent.engine().CreateObject(name, &parent.transform());
  g->AddComponent<render::MeshFilter>()->mesh = std::move(mesh);
  g->AddComponent<render::MeshRenderer>()->materials = {std::move(material)};
  return g;
}

bool InsideAny(const std::vector<Box>& boxes, const Vec3& p, float margin) {
  for (const Box& b : boxes)
    if (std::abs(p.x - b.position.x) < b.size.x * 0.5f + margin &&
        std::abs(p.z - b.position.z) < b.size.z * 0.5f + margin)
      return true;
  return false;
}

void Posts(const Context& c) {
  for (int side : {-1, 1}) {
    RoadsideSpots::Pattern p;
    p.spacing = 20;
    p.jitter = 0;
    p.nearEdge = p.farEdge = 0.7f;
    p.side = side;
    p.clearance = 0.4f;
    p.skip = 10;
    for (const auto& s : c.spots.Along(p)) {
      if (InsideAny(c.route.failObjects, s.position, 1.2f)) continue;
      c.mesh.SetFrame(MeshMerger::Frame(s.position, RoadsideSpots::YawTowards(-s.tangent)));
      RouteProps::Delineator(c.mesh, side > 0);
    }
  }
}

void Kerbs(const Context& c) {
  for (const Box& b : c.route.failObjects) {
    const RoadNetwork::Nearest n = c.roads.Closest(Flat(b.position), 80);
    const SolidProps::KerbFrame k = SolidProps::Kerb(b, n.line ? n.point : b.position);
    c.mesh.SetFrame(MeshMerger::Frame(k.origin, k.yaw));
    RouteProps::Kerb(c.mesh, k.size, k.inner);
  }
}

void Gates(const Context& c) {
  for (const Box& b : c.route.checkpoints) {
    c.mesh.SetFrame(OnRoad(c, b.position));
    RouteProps::Gate(c.mesh, c.half + 1.7f, Decal::CheckpointBanner, {0.15f, 0.38f, 0.85f});
  }
}

void Delivery(const Context& c) {
  const Box& zone = c.route.delivery;
  const RoadNetwork::Nearest n = c.roads.Closest(zone.position, 80);
  // Square to the map's axes, as the zone is, turned the way the trucks arrive.
  const float yaw =
      std::round(RoadsideSpots::YawTowards(n.line ? n.tangent : Vec3(0, 0, 1)) / 90) * 90;
  const bool turned = static_cast<int>(std::abs(yaw)) % 180 == 90;
  const Vec3 size = turned ? Vec3(zone.size.z, zone.size.y, zone.size.x) : zone.size;
  const engine::Mat4 frame = MeshMerger::Frame(Flat(zone.position), yaw);
  c.mesh.SetFrame(frame);
  RouteProps::DeliveryPad(c.mesh, size);
  c.mesh.SetFrame(frame * MeshMerger::Frame({0, 0, -size.z * 0.5f - 0.5f}, 0));
  RouteProps::Gate(c.mesh, size.x * 0.5f + 0.6f, Decal::DeliveryBanner, {1.0f, 0.55f, 0.08f});
  for (float x : {-1.0f, 1.0f}) {
    c.mesh.SetFrame(frame *
                    MeshMerger::Frame({x * (size.x * 0.5f + 1.4f), 0, size.z * 0.5f - 1}, 0));
    RouteProps::Flag(c.mesh, Decal::Checker);
  }
  c.mesh.SetFrame(frame * MeshMerger::Frame({0, 0, size.z * 0.5f + 13}, 180));
  BuildingModels::Depot(c.mesh);
  c.mesh.SetFrame(frame * MeshMerger::Frame({size.x * 0.5f + 5, 0, size.z * 0.5f + 5}, 20));
  RouteProps::Crates(c.mesh, c.dice);
}

void Ponds(const Context& c) {
  for (const Box& b : c.route.failZones) {
    c.mesh.SetFrame(MeshMerger::Frame(Flat(b.position), 0));
    RouteProps::Pond(c.mesh, std::min(b.size.x, b.size.z) * 0.5f - 0.3f, c.dice);
  }
}

// Drops leaping from each pond.
void PondDrops(const Route& route, engine::GameObject& group) {
  for (std::size_t i = 0; i < route.failZones.size(); ++i) {
    engine::GameObject* drops =
        group.engine().CreateObject("PondDrops" + std::to_string(i + 1), &group.transform());
    drops->transform().SetPosition(Flat(route.failZones[i].position) + Vec3(0, 0.06f, 0));
    Precipitation::Attach(*drops, Precipitation::kDrops);
  }
}

void Tunnels(const Context& c) {
  for (const Atmosphere& a : c.route.atmosphere) {
    if (a.kind != "tunnel") continue;
    const RoadNetwork::Nearest n = c.roads.Closest(a.zone.position, 80);
    const float length =
        std::abs(n.tangent.x) * a.zone.size.x + std::abs(n.tangent.z) * a.zone.size.z + 2;
    // No bank of the mound where a station stands beside the tunnel.
    const Vec3 right(n.tangent.z, 0, -n.tangent.x);
    bool banks[2] = {true, true};
    for (const Station& s : c.route.stations) {
      const Vec3 d = Flat(s.zone.position) - Flat(n.point);
      if (std::abs(glm::dot(d, n.tangent)) < length * 0.5f + 25 &&
          std::abs(glm::dot(d, right)) < 40)
        banks[glm::dot(d, right) > 0 ? 1 : 0] = false;
    }
    c.mesh.SetFrame(OnRoad(c, a.zone.position));
    BuildingModels::Tunnel(c.mesh, length, c.half + RoadSurfaces::kShoulder, banks);
  }
}

void TelegraphLine(const Context& c) {
  RoadsideSpots::Pattern p;
  p.spacing = 45;
  p.jitter = 0;
  p.nearEdge = p.farEdge = 13;
  p.side = 1;
  p.clearance = 11;
  p.margin = 3;
  p.skip = 5;
  bool havePrevious = false;
  Vec3 previous[2];
  for (const auto& s : c.spots.Along(p)) {
    const engine::Mat4 frame = MeshMerger::Frame(s.position, RoadsideSpots::YawTowards(s.tangent));
    c.mesh.SetFrame(frame);
    RouteProps::TelegraphPole(c.mesh);
    Vec3 ends[2];
    for (int k = 0; k < 2; ++k)
      ends[k] = Vec3(frame * engine::Vec4((k ? 1 : -1) * RouteProps::kWireReach,
                                          RouteProps::kWireHeight, 0, 1));
    c.mesh.SetFrame(engine::Mat4(1.0f));
    if (havePrevious && glm::length(ends[0] - previous[0]) < 60)
      for (int k = 0; k < 2; ++k) RouteProps::Wire(c.mesh, previous[k], ends[k]);
    previous[0] = ends[0];
    previous[1] = ends[1];
    havePrevious = true;
  }
}

void Rocks(const Context& c) {
  RoadsideSpots::Pattern p;
  p.spacing = 12;
  p.jitter = 0.9f;
  p.nearEdge = 6;
  p.farEdge = 75;
  p.bias = 1.4f;
  p.clearance = 4;
  p.margin = 2;
  p.seed = static_cast<std::uint32_t>(c.route.group) * 31u + 7u;
  for (const auto& s : c.spots.Along(p)) {
    if (c.dice.Next() > 0.45f) continue;
    Vec3 at = s.position;
    at.y = c.ground.SampleHeight(at);
    c.mesh.SetFrame(MeshMerger::Frame(at, c.dice.Range(0, 360)));
    // Larger the farther out, where they read as outcrops.
    TreeModels::Rock(c.mesh, c.dice, c.dice.Range(0.4f, 0.8f) + 0.015f * c.roads.Clearance(at));
  }
}

void Village(const Context& c) {
  std::vector<Vec3> houses;
  RoadsideSpots::Pattern p;
  p.spacing = 28;
  p.jitter = 0.3f;
  p.nearEdge = 15;
  p.farEdge = 22;
  p.clearance = 13;
  p.margin = 5;
  p.skip = 20;
  p.seed = static_cast<std::uint32_t>(c.route.group) * 41u + 3u;
  for (const auto& s : c.spots.Along(p)) {
    c.mesh.SetFrame(MeshMerger::Frame(s.position, RoadsideSpots::YawTowards(s.ToRoad())));
    BuildingModels::House(c.mesh, c.dice);
    houses.push_back(s.position);
  }
  for (int side : {-1, 1}) {
    RoadsideSpots::Pattern lamps;
    lamps.spacing = 34;
    lamps.jitter = 0;
    lamps.nearEdge = lamps.farEdge = 1.0f;
    lamps.side = side;
    lamps.clearance = 0.8f;
    lamps.skip = side > 0 ? 15 : 32;
    for (const auto& s : c.spots.Along(lamps)) {
      c.mesh.SetFrame(MeshMerger::Frame(s.position, RoadsideSpots::YawTowards(s.ToRoad())));
      RouteProps::Lamp(c.mesh);
    }
  }
  RoadsideSpots::Pattern trees;
  trees.spacing = 7;
  trees.jitter = 0.8f;
  trees.nearEdge = 8;
  trees.farEdge = 80;
  trees.bias = 1.6f;
  trees.clearance = 6;
  trees.margin = 3;
  trees.seed = p.seed + 1;
  for (const auto& s : c.spots.Along(trees)) {
    bool crowded = false;
    for (const Vec3& h : houses) crowded = crowded || glm::distance(h, s.position) < 9;
    if (crowded) continue;
    Vec3 at = s.position;
    at.y = c.ground.SampleHeight(at);
    c.mesh.SetFrame(MeshMerger::Frame(at, c.dice.Range(0, 360)));
    const float pick = c.dice.Next();
    if (pick < 0.45f) {
      TreeModels::Broadleaf(c.mesh, c.dice);
    } else if (pick < 0.85f) {
      TreeModels::Pine(c.mesh, c.dice);
    } else {
      TreeModels::Bush(c.mesh, c.dice, false);
    }
  }
}

// The station of route data s among the objects made for the route: the one whose refuelling
// zone stands on s's fuel bay.
const StationObjects* ObjectsOf(const RouteObjects& objects, const StationBay& bay) {
  for (const StationObjects& so : objects.stations)
    if (so.zone && glm::distance(so.zone->transform().position(), bay.centre) < 1e-3f) return &so;
  return nullptr;
}

// The station's look in the frame of its zone: +X away from the road and +Z along it (against
// it on the left, so the frame stays a turn and not a mirror).
std::shared_ptr<render::Mesh> StationMesh(const RoadNetwork& roads, const Station& s,
                                          const StationBay& bay, float half) {
  MeshMerger m("StationLooks");
  m.SetFrame(MeshMerger::Frame({bay.centre.x, bay.road.y, bay.centre.z}, bay.yaw));
  BayMarkings::Paint(m, bay, 2 * half);
  const Vec3 centre = Flat(s.zone.position);
  const RoadNetwork::Nearest n = roads.Closest(centre, 80);
  if (!n.line) return m.Take();
  const Vec3 right(n.tangent.z, 0, -n.tangent.x);
  const float lateral = glm::dot(centre - Flat(n.point), right);
  const float side = lateral < 0 ? -1.0f : 1.0f;
  m.SetFrame(MeshMerger::Frame(centre, RoadsideSpots::YawTowards(n.tangent * side)));
  const bool alongZ = std::abs(n.tangent.z) >= std::abs(n.tangent.x);
  const Vec3 size = alongZ ? s.zone.size : Vec3(s.zone.size.z, s.zone.size.y, s.zone.size.x);
  BuildingModels::Station(m, size, std::abs(lateral) - half, static_cast<int>(-side));
  return m.Take();
}

void Stations(const Route& route, const RouteObjects& objects,
              const std::shared_ptr<const RoadNetwork>& roads, const RouteDressing::Looks& looks) {
  const RouteLine line = RouteLine::Of(route);
  for (const Station& s : route.stations) {
    const StationBay bay = StationBay::Of(line, s, route.roadWidth);
    const StationObjects* so = ObjectsOf(objects, bay);
    if (!so || !so->zone->transform().parent()) continue;
    DeferredMesh::Attach(
        so->zone->transform().parent()->gameObject(), "StationLooks",
        [roads, &s, bay, half = route.roadWidth * 0.5f] {
          return StationMesh(*roads, s, bay, half);
        },
        looks.props);
    if (so->marker) MeshChild(*so->marker, "MarkerLook", looks.marker, looks.glow);
  }
}

void Arrows(engine::GameObject& group, const RouteDressing::Looks& looks) {
  for (engine::Transform* child : group.transform().children())
    if (child->gameObject().GetComponent<game::ArrowRotation>())
      MeshChild(child->gameObject(), "ArrowLook", looks.arrow, looks.glow);
}

}  // namespace

RouteDressing::Looks RouteDressing::MakeLooks() {
  Looks looks;
  looks.props = SceneryAtlas::MakeMaterial("RouteProps");
  looks.glow = render::Material::Create("GuidanceGlow", render::ShaderKind::Unlit, Color{1, 1, 1});
  looks.glow->texture = SceneryAtlas::Texture();
  MeshMerger arrow("GuidanceArrow");
  RouteProps::Arrow(arrow, {0.55f, 1.0f, 0.15f});
  looks.arrow = arrow.Take();
  RouteProps::Arrow(arrow, {1.0f, 0.5f, 0.05f});
  looks.marker = arrow.Take();
  return looks;
}

void RouteDressing::Dress(const Route& route, const RouteObjects& objects,
                          std::shared_ptr<const RoadNetwork> roads,
                          engine::Ref<render::Terrain> ground, bool village, const Looks& looks) {
  if (!objects.group || !roads->LineOf(route)) return;
  // The route data lives for the whole run.
  auto make = [&route, roads, ground, village] {
    MeshMerger mesh("Route" + std::to_string(route.group) + "Looks");
    if (!ground) return mesh.Take();
    const RoadsideSpots spots(*roads, route);
    Dice dice(static_cast<std::uint32_t>(route.group) * 7u + 1u);
    const Context c{route, *roads, spots, *ground, mesh, dice, route.roadWidth * 0.5f};
    Posts(c);
    Kerbs(c);
    Gates(c);
    Delivery(c);
    Ponds(c);
    Tunnels(c);
    TelegraphLine(c);
    Rocks(c);
    if (village) Village(c);
    return mesh.Take();
  };
  DeferredMesh::Attach(*objects.group, "RouteLooks", std::move(make), looks.props);
  PondDrops(route, *objects.group);
  Stations(route, objects, roads, looks);
  Arrows(*objects.group, looks);
}

}  // namespace content::scenery
