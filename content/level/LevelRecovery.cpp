// The recover action: the HUD button, and the road and zones of the level's own route that the
// recovery measures against; and the headlights that follow the level's look and its tunnels.
#include <algorithm>

#include "content/RoadPath.h"
#include "content/RouteCatalog.h"
#include "content/level/LevelParts.h"
#include "content/level/hud/HeadlightLook.h"
#include "content/level/hud/RecoverButton.h"
#include "game/driving/TruckRecovery.h"
#include "game/state/Keys.h"
#include "platform/physics/BoxCollider.h"

namespace content::level {
namespace {

constexpr float kRoadSpacing = 2.0f;  // metres between the centre line's points

bool Listed(const std::vector<engine::GameObject*>& list, const engine::GameObject* g) {
  return std::find(list.begin(), list.end(), g) != list.end();
}

// The trigger zones under root that the truck passes on its way: every one but the fail zones
// and the looks' zones (which lie beside the road or only change the light).
void AddZones(const RouteObjects& ro, engine::GameObject* root, game::TruckRecovery& r) {
  if (!root) return;
  for (physics::BoxCollider* box : root->GetComponentsInChildren<physics::BoxCollider>(true)) {
    engine::GameObject* g = &box->gameObject();
    if (!box->isTrigger || Listed(ro.failZones, g) || Listed(ro.atmosphere, g)) continue;
    r.zones.emplace_back(g);
  }
}

}  // namespace

void BuildRecovery(Level& L) {
  auto* r = L.canvas->AddComponent<game::TruckRecovery>();
  ui::Button* button = hud::MakeRecoverButton(L.e, L.canvas);
  button->AddListener(*r, "Recover");
  r->RecoverButton = &button->gameObject();
  r->trucks = L.trucks;
  r->controls = L.controls;
  r->followCamera = L.camera;
  for (engine::GameObject* p : {L.failPanel, L.revive, L.refuelled, L.compImage, L.outOfFuel,
                                L.gm->LevelCompletePanel.get(), L.ui->pausePanel.get()})
    if (p) r->panels.emplace_back(p);

  const Route* current = RouteCatalog::ForLevel(engine::Prefs::GetInt(game::keys::Level));
  // A scene opened for no level measures against the first route, as the fuel gauge does.
  if (!current && !L.routes.empty()) current = L.routes.front().route;
  for (const Level::BuiltRoute& built : L.routes) {
    if (built.route != current) continue;
    r->SetRoad(RoadPath::Sample(current->road, kRoadSpacing));
    AddZones(built.objects, built.objects.group, *r);
    for (const StationObjects& s : built.objects.stations) {
      AddZones(built.objects, s.zone, *r);
      AddZones(built.objects, s.ahead, *r);
    }
  }
}

}  // namespace content::level

namespace content::level {

void BuildHeadlights(Level& L) {
  auto* look = L.canvas->AddComponent<hud::HeadlightLook>();
  look->manager = L.gm;
  look->playUi = L.ui;
  look->switches = L.canvas->GetComponent<hud::TruckSwitches>();
  if (engine::Transform* snow = L.director->transform().Find("Snow")) look->snow = &snow->gameObject();
  if (engine::Transform* rain = L.director->transform().Find("Rain")) look->rain = &rain->gameObject();
  for (const Level::BuiltRoute& built : L.routes)
    for (std::size_t i = 0; i < built.route->atmosphere.size(); ++i)
      if (built.route->atmosphere[i].kind == "tunnel" && i < built.objects.atmosphere.size())
        look->tunnels.emplace_back(built.objects.atmosphere[i]);
}

}  // namespace content::level
