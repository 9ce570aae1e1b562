// The routes from their data, the fuel-station sets, and the fuel, fail and delivery components
// wired to the trucks and the HUD.
#include "content/RouteCatalog.h"
#include "content/RouteLoader.h"
#include "content/RouteSlots.h"
#include "content/StationSets.h"
#include "content/level/LevelParts.h"
#include "content/level/ReviveArming.h"
#include "content/level/AtmosphereFit.h"
#include "game/driving/AtmoXfade.h"
#include "content/scenes/SceneKit.h"
#include "game/driving/LevelComplete.h"
#include "game/driving/LevelFail.h"
#include "game/driving/LevelFailCube.h"
#include "game/driving/PetrolIndiactor.h"
#include "game/driving/PetrolStations.h"
#include "game/state/Keys.h"
#include "platform/physics/BoxCollider.h"

namespace content::level {
namespace {

// The route zones test the tag of the collider that enters them: a small box on the truck's own
// object (tagged "Player") is the one that counts checkpoints and meets the fuel, fail and
// delivery zones, and a child tagged "Truck" the one the level-advance zones react to.
void AddZoneSensors(engine::GameObject& truck) {
  constexpr engine::Vec3 kSensor{1.0f, 0.4f, 2.0f};
  constexpr float kSensorY = 1.05f;  // inside the chassis, so it never touches anything itself
  auto* own = truck.AddComponent<physics::BoxCollider>();
  own->center = {0, kSensorY, 0};
  own->size = kSensor;
  engine::GameObject* tagged = Obj(truck.engine(), "TruckSensor", &truck);
  tagged->tag = "Truck";
  tagged->transform().SetLocalPosition({0, kSensorY, 0});
  tagged->AddComponent<physics::BoxCollider>()->size = kSensor;
}

}  // namespace

void BuildRoutes(Level& L) {
  engine::Engine& e = L.e;
  // The routes, from their data, and the fuel-station sets that the levels switch on.
  std::array<engine::GameObject*, std::size(kStationSets)> sets{};
  for (std::size_t i = 0; i < std::size(kStationSets); ++i) {
    sets[i] = Obj(e, std::string(kStationSets[i].name), nullptr, false);
    L.lm->*kStationSets[i].member = sets[i];
  }
  engine::GameObject* markerTemplate = Obj(e, "MarkerTemplate", nullptr, false);
  const int level = engine::Prefs::GetInt(game::keys::Level);
  const Route* current = RouteCatalog::ForLevel(level);
  for (const RouteSlot& slot : kRouteSlots) {
    const Route* route = RouteCatalog::ForGroup(slot.group);
    if (!route) throw RouteError("no route file for group " + std::to_string(slot.group));
    RouteObjects ro = BuildRouteObjects(e, *route, sets, markerTemplate);
    L.lm->*slot.objects = ro.group;
    L.lm->*slot.start = ro.start;
    for (auto* p : ro.picks) (L.lm->*slot.picks).emplace_back(p);
    L.failObjects.insert(L.failObjects.end(), ro.failObjects.begin(), ro.failObjects.end());
    L.failObjects.insert(L.failObjects.end(), ro.revivedFailObjects.begin(),
                         ro.revivedFailObjects.end());
    L.revivedFailGroups.push_back(ro.revivedFailGroup);
    L.failZones.insert(L.failZones.end(), ro.failZones.begin(), ro.failZones.end());
    L.deliveries.push_back(ro.delivery);
    L.routes.push_back({route, ro});
    // The fuel gauge acts on the stations of the level being played.
    for (int v = 0; v < kStationVariants; ++v)
      if (ro.stations[v].zone && (route == current || !L.variant[v].zone))
        L.variant[v] = ro.stations[v];
  }
}

void BuildFuel(Level& L) {
  engine::Engine& e = L.e;
  for (const auto& truckRef : L.trucks) {
    engine::GameObject* truck = truckRef.get();
    AddZoneSensors(*truck);
    auto* pi = truck->AddComponent<game::PetrolIndiactor>();
    pi->Indication = L.gaugeImages;
    pi->ImageFill = Obj(e, "ImageFill", L.gaugePanel, false);
    pi->ImageFillOut = Obj(e, "ImageFillOut", L.gaugePanel, false);
    pi->Truck = L.trucks;
    pi->PetrolFilledPanel = L.refuelled;
    pi->ControlButtons = L.controls;
    pi->PetrolFinished = L.outOfFuel;
    pi->PetrolTank = Obj(e, "PetrolTank", truck);
    pi->LowFuelSound = L.lowFuelSound;
    engine::Ref<engine::GameObject> game::PetrolIndiactor::*box[] = {
        &game::PetrolIndiactor::Box, &game::PetrolIndiactor::Boxlvl5,
        &game::PetrolIndiactor::Boxlvl8, &game::PetrolIndiactor::Boxlvl32};
    engine::Ref<engine::GameObject> game::PetrolIndiactor::*cubes[] = {
        &game::PetrolIndiactor::Cubes, &game::PetrolIndiactor::Cubeslvl5,
        &game::PetrolIndiactor::Cubeslvl8, &game::PetrolIndiactor::Cubeslvl32};
    engine::Ref<engine::GameObject> game::PetrolIndiactor::*exit[] = {
        &game::PetrolIndiactor::PetrolFillingPosition,
        &game::PetrolIndiactor::PetrolFillingPositionLvl5,
        &game::PetrolIndiactor::PetrolFillingPositionLvl8,
        &game::PetrolIndiactor::PetrolFillingPositionLvl32};
    for (int v = 0; v < kStationVariants; ++v) {
      pi->*box[v] = L.variant[v].zone;
      pi->*cubes[v] = L.variant[v].ahead;
      pi->*exit[v] = L.variant[v].exit;
    }
    auto* ps = truck->AddComponent<game::PetrolStations>();
    for (int v = 0; v < kStationVariants; ++v) ps->Petrol.emplace_back(L.variant[v].marker);
  }
}

void BuildEnds(Level& L) {
  for (engine::GameObject* g : L.failObjects) {
    auto* f = g->AddComponent<game::LevelFail>();
    f->levelFailPanel = L.failPanel;
    f->rewardedvideoPanel = L.revive;
    f->Trucks = L.trucks;
  }
  for (engine::GameObject* g : L.failZones) {
    auto* f = g->AddComponent<game::LevelFailCube>();
    f->levelFailPanel = L.failPanel;
    f->rewardedvideoPanel = L.revive;
    f->Trucks = L.trucks;
  }
  // Tunnels and dense forest darken the level's own look while a truck is inside.
  for (const Level::BuiltRoute& r : L.routes) {
    for (engine::GameObject* zone : r.objects.atmosphere) {
      auto* look = zone->AddComponent<AtmosphereFit>();
      look->sun = L.lm->dirLight;
      look->fallbackSky = L.lm->a;
      auto* fade = zone->AddComponent<game::AtmoXfade>();
      fade->dirLight = L.lm->dirLight;
      fade->skyMat = L.lm->a;
    }
  }
  auto* arming = L.director->AddComponent<ReviveArming>();
  for (ObjectList* pairs : {&L.lm->CargoTruckMaterials, &L.lm->DumperTruckMaterials,
                            &L.lm->ScaniaTruckMaterials})
    for (std::size_t i = 1; i < pairs->size(); i += 2) arming->freshLoads.push_back((*pairs)[i]);
  for (engine::GameObject* g : L.revivedFailGroups) arming->armed.emplace_back(g);
  for (engine::GameObject* g : L.deliveries) {
    auto* c = g->AddComponent<game::LevelComplete>();
    c->LvlCompImage = L.compImage;
    c->Truck = L.trucks;
  }
}

}  // namespace content::level
