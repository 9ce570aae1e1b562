#pragma once
// Builds one route's objects from its data: the zones, fail objects, markers, start and revive
// points, under the level director's object group for the route.
#include <array>

#include "content/RouteData.h"
#include "content/StationSets.h"
#include "platform/engine/Engine.h"

namespace content {

// What a route's station gives the fuel gauge for its variant.
struct StationObjects {
  engine::GameObject* zone = nullptr;   // the refuelling zone
  engine::GameObject* ahead = nullptr;  // the gauge and stop zones after it
  engine::GameObject* exit = nullptr;   // where the trucks stand when refuelling ends
  engine::GameObject* marker = nullptr;
};

struct RouteObjects {
  engine::GameObject* group = nullptr;
  engine::GameObject* start = nullptr;
  std::vector<engine::GameObject*> picks;
  std::vector<engine::GameObject*> checkpoints;  // in crossing order
  std::vector<engine::GameObject*> failObjects, failZones;
  // The fail objects of the drive after a revive: off until the revive has placed the truck.
  engine::GameObject* revivedFailGroup = nullptr;
  std::vector<engine::GameObject*> revivedFailObjects;
  engine::GameObject* delivery = nullptr;
  std::vector<engine::GameObject*> atmosphere;
  std::vector<engine::GameObject*> markers;
  std::array<StationObjects, kStationVariants> stations{};  // by variant; empty when absent
};

// Every object of route under a new inactive group object; stations go under the object of
// their set, taken from sets (indexed as kStationSets).
RouteObjects BuildRouteObjects(engine::Engine& e, const Route& route,
                               const std::array<engine::GameObject*, std::size(kStationSets)>& sets,
                               engine::GameObject* markerTemplate);

}  // namespace content
