#include "content/level/RouteObjects.h"

#include <string>

#include "content/StationBay.h"
#include "content/level/scenery/SolidProps.h"
#include "game/driving/ArrowRotation.h"
#include "game/driving/CheckPointScript.h"
#include "game/driving/ExampleClass.h"
#include "game/driving/getTruck.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"

namespace content {
namespace {

engine::GameObject* Place(engine::Engine& e, std::string name, engine::GameObject* parent,
                          const engine::Vec3& at, float yaw = 0) {
  engine::GameObject* g = e.CreateObject(std::move(name), &parent->transform());
  g->transform().SetPosition(at);
  g->transform().SetRotation(engine::QuatFromEuler({0, yaw, 0}));
  return g;
}

// A box collider on g; a trigger zone unless solid.
engine::GameObject* Zone(engine::Engine& e, std::string name, engine::GameObject* parent,
                         const Box& box, std::string tag, bool solid = false) {
  engine::GameObject* g = Place(e, std::move(name), parent, box.position);
  g->tag = std::move(tag);
  auto* c = g->AddComponent<physics::BoxCollider>();
  c->size = box.size;
  c->isTrigger = !solid;
  return g;
}

std::string GaugeTag(int step) {
  return "PetrolCube" + std::to_string(step);
}

constexpr float kSlabMargin = 30.0f;  // metres beside the road's outermost points
constexpr float kSlabLift = 0.01f;    // above the ground, so that the wheels ride on the slab

// The ground under a route and beside it, as a flat pair of triangles: the wheels' rays meet a
// triangle exactly, where a box this large gives them a jittery answer.
engine::GameObject* GroundSlab(engine::Engine& e, std::string name, engine::GameObject* parent,
                               const Route& route) {
  engine::Vec3 lo = route.road.front(), hi = route.road.front();
  for (const engine::Vec3& p : route.road) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  lo -= engine::Vec3(kSlabMargin, 0, kSlabMargin);
  hi += engine::Vec3(kSlabMargin, 0, kSlabMargin);
  engine::GameObject* g = Place(e, std::move(name), parent, {0, kSlabLift, 0});
  g->tag = "Ground";
  auto* mesh = g->AddComponent<physics::MeshCollider>();
  mesh->vertices = {{lo.x, 0, lo.z}, {hi.x, 0, lo.z}, {hi.x, 0, hi.z}, {lo.x, 0, hi.z}};
  mesh->triangles = {0, 2, 1, 0, 3, 2};
  return g;
}

}  // namespace

RouteObjects BuildRouteObjects(engine::Engine& e, const Route& route,
                               const std::array<engine::GameObject*, std::size(kStationSets)>& sets,
                               engine::GameObject* markerTemplate) {
  const std::string id = "Route" + std::to_string(route.group);
  RouteObjects out;
  out.group = e.CreateObject(id + "Objects");
  out.group->SetActive(false);
  out.start = Place(e, id + "Start", out.group, route.start.position, route.start.yaw);
  for (std::size_t i = 0; i < route.checkpoints.size(); ++i) {
    out.checkpoints.push_back(Zone(e, id + "CheckPoint" + std::to_string(i + 1), out.group,
                                   route.checkpoints[i], "CheckPoint"));
    out.checkpoints.back()->AddComponent<game::CheckPointScript>();
    out.picks.push_back(Place(e, id + "Pick" + std::to_string(i + 1), out.group,
                              route.picks[i].position, route.picks[i].yaw));
  }
  for (const GaugeZone& g : route.gauge)
    Zone(e, id + GaugeTag(g.step), out.group, g.zone, GaugeTag(g.step));
  if (route.stop) Zone(e, id + "Rukja", out.group, *route.stop, "Rukja");

  std::vector<engine::GameObject*> holders;  // by station
  const RouteLine line = RouteLine::Of(route);
  int bays = 0;
  for (const Station& s : route.stations) {
    std::size_t setIndex = 0;
    while (kStationSets[setIndex].name != s.set) ++setIndex;  // the loader checked the name
    const StationSet& set = kStationSets[setIndex];
    engine::GameObject* holder = Place(e, id + std::string(set.name), sets[setIndex], {0, 0, 0});
    holders.push_back(holder);
    StationObjects& so = out.stations[set.variant];
    // The refuelling zone is the station's fuel bay, turned along the road.
    const StationBay bay = StationBay::Of(line, s, route.roadWidth);
    so.zone = Zone(e, id + "FuelBay" + std::to_string(++bays), holder, Box{bay.centre, bay.size},
                   std::string(set.zoneTag));
    so.zone->transform().SetRotation(engine::QuatFromEuler({0, bay.yaw, 0}));
    so.exit = Place(e, id + "StationExit", holder, s.exit.position, s.exit.yaw);
    so.marker = Place(e, id + "StationMarker", holder, s.marker);
    so.marker->AddComponent<game::ArrowRotation>();
    so.ahead = Place(e, id + "StationAhead", holder, {0, 0, 0});
    for (const GaugeZone& g : s.gaugeAhead)
      Zone(e, id + GaugeTag(g.step), so.ahead, g.zone, GaugeTag(g.step));
    if (s.stopAhead) Zone(e, id + "Rukja", so.ahead, *s.stopAhead, "Rukja");
  }

  // Spilled cargo fails wherever it lands near the route: a slab flush with the ground under
  // the road and a wide margin beside it. A fail object answers once, so the drive after a
  // revive has its own: a second slab with the route's kerbs, switched on by the revive.
  out.failObjects.push_back(GroundSlab(e, id + "FailGround", out.group, route));
  out.revivedFailGroup = e.CreateObject(id + "RevivedFailObjects", &out.group->transform());
  out.revivedFailGroup->SetActive(false);
  out.revivedFailObjects.push_back(
      GroundSlab(e, id + "RevivedFailGround", out.revivedFailGroup, route));
  for (std::size_t i = 0; i < route.failObjects.size(); ++i)
    out.revivedFailObjects.push_back(Zone(e, id + "FailObject" + std::to_string(i + 1),
                                          out.revivedFailGroup, route.failObjects[i], "Ground",
                                          true));
  for (std::size_t i = 0; i < route.failZones.size(); ++i)
    out.failZones.push_back(
        Zone(e, id + "FailZone" + std::to_string(i + 1), out.group, route.failZones[i], "Water"));
  // The guard rails, walls and buildings hold the trucks as they look to (a station's with its
  // station); they are no fail objects, so the cargo may touch them.
  engine::GameObject* solids = e.CreateObject(id + "Barriers", &out.group->transform());
  int n = 0;
  for (const scenery::SolidProps::Solid& s : scenery::SolidProps::Of(route)) {
    engine::GameObject* parent = s.station >= 0 ? holders[s.station] : solids;
    engine::GameObject* g = Place(e, id + "Barrier" + std::to_string(++n), parent, s.origin, s.yaw);
    auto* box = g->AddComponent<physics::BoxCollider>();
    box->center = s.centre;
    box->size = s.size;
  }
  out.delivery = Zone(e, id + "Delivery", out.group, route.delivery, "Finish");
  if (route.advance)
    Zone(e, id + "Advance", out.group, *route.advance, "Untagged")->AddComponent<game::getTruck>();
  for (std::size_t i = 0; i < route.atmosphere.size(); ++i)
    out.atmosphere.push_back(Zone(e, id + "Atmosphere" + std::to_string(i + 1), out.group,
                                  route.atmosphere[i].zone, route.atmosphere[i].kind));
  for (std::size_t i = 0; i < route.arrows.size(); ++i)
    Place(e, id + "Arrow" + std::to_string(i + 1), out.group, route.arrows[i])
        ->AddComponent<game::ArrowRotation>();
  for (std::size_t i = 0; i < route.markers.size(); ++i) {
    engine::GameObject* marker = Zone(e, id + "Marker" + std::to_string(i + 1), out.group,
                                      Box{route.markers[i], {6, 3, 3}}, "Marker");
    marker->AddComponent<game::ExampleClass>()->markerTemplate = &markerTemplate->transform();
    out.markers.push_back(marker);
  }
  return out;
}

}  // namespace content
