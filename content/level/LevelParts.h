#pragma once
// The level scene is built in stages, one file each: the map, the HUD and its panels, the trucks
// and their cameras, the cargo, and the routes with their fuel, fail and delivery objects. Level
// is what the stages hand each other, in build order.
#include <array>
#include <string>
#include <vector>

#include "content/level/RouteObjects.h"
#include "content/level/hud/GuidanceHud.h"
#include "game/level/LevelManger.h"
#include "game/level/PlayUI.h"
#include "game/level/gamemanag.h"

namespace content::level {

using ObjectList = game::LevelManger::ObjectList;

inline constexpr int kTrucks = 4;

struct Level {
  explicit Level(engine::Engine& engine) : e(engine) {}
  engine::Engine& e;
  game::LevelManger* lm = nullptr;
  game::PlayUI* ui = nullptr;
  game::gamemanag* gm = nullptr;
  engine::GameObject *director = nullptr, *canvas = nullptr, *controls = nullptr;
  engine::GameObject *failPanel = nullptr, *revive = nullptr, *compImage = nullptr;
  engine::GameObject* camera = nullptr;
  engine::GameObject* cameraButton = nullptr;  // the HUD's; the trucks' stage binds its views
  ObjectList trucks;
  // The fuel gauge's HUD side, made by the HUD and wired to the trucks with the routes.
  ObjectList gaugeImages;
  engine::GameObject *gaugePanel = nullptr, *refuelled = nullptr, *outOfFuel = nullptr;
  engine::GameObject* lowFuelSound = nullptr;
  std::array<StationObjects, kStationVariants> variant{};
  std::vector<engine::GameObject*> failObjects, failZones, deliveries;
  std::vector<engine::GameObject*> revivedFailGroups;  // switched on by a revive
  // Every route's data with the objects made for it, in the order of the route slots.
  struct BuiltRoute {
    const Route* route = nullptr;
    RouteObjects objects;
  };
  std::vector<BuiltRoute> routes;
  hud::GuidanceHud guidance;  // made with the HUD, given the level's route with the routes
};

// A plain object under parent, active or not.
engine::GameObject* Obj(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                        bool active = true);

// In build order.
void BuildMap(Level& L);      // terrain, lights, skies, road, scenery and weather
void BuildHud(Level& L);      // controls, gauge, cargo screens and panels on the level canvas
void BuildTrucks(Level& L);   // the four trucks in the director's truck group, and the camera
void BuildCargo(Level& L);    // the loads of trucks 1 to 3 in revive pairs, the tanker's paint
void BuildRoutes(Level& L);   // every route's objects and the fuel-station sets
void DressRoutes(Level& L);   // the looks along every route: road, stations, water, signs, trees
void BuildFuel(Level& L);     // the fuel gauge and stations wired to the trucks
void BuildEnds(Level& L);     // fail objects, fail zones and delivery zones wired to the HUD
void BuildCameras(Level& L);  // the camera button's views and the cabin objects
void BuildRecovery(Level& L);  // the recover action for a stuck truck, with its HUD button
void BuildHeadlights(Level& L);  // the headlights following the level's look and its tunnels
void BuildGuidance(Level& L);  // the guidance arrow and route map given the level's route

}  // namespace content::level
