#pragma once
// The way-finding parts of the driving HUD: the guidance card under the fuel gauge (an arrow
// turned towards the next goal, its distance and what it is), the fuel-bay notice, and the route
// map in the top left corner with its hide and show buttons. They are made with the HUD; the
// level's road and goals are handed over once the routes are built (WireGuidance).
#include "content/RouteData.h"
#include "content/level/RouteObjects.h"
#include "content/level/hud/FirstLevelHints.h"
#include "content/level/hud/RouteGuide.h"
#include "content/level/hud/RouteMap.h"

namespace content::level::hud {

struct GuidanceHud {
  RouteGuide* guide = nullptr;
  RouteMap* map = nullptr;
  FirstLevelHints* hints = nullptr;
};

// The guide on its own object under canvas, so that it follows the truck from the first frame;
// the card, notice and map under shown (the driving read-outs, shown once the cargo screen
// closes). lowFuelText is the low-fuel warning's text, which the guide extends with the way to
// the next station.
GuidanceHud MakeGuidance(engine::Engine& e, engine::GameObject* canvas, engine::GameObject* shown,
                         ui::Text* lowFuelText);

// The first-level hints' card under shown, watching the guide, the driving controls and the
// refuelled panel.
FirstLevelHints* MakeHints(engine::Engine& e, engine::GameObject* shown, RouteGuide& guide,
                           engine::GameObject* controls, engine::GameObject* refuelled);

// Gives the guide and the map the route being played, its objects, the trucks and the gauge.
void WireGuidance(engine::Engine& e, GuidanceHud& hud, const Route& route,
                  const RouteObjects& objects, const RouteGuide::ObjectList& trucks,
                  const RouteGuide::ObjectList& gauge);

}  // namespace content::level::hud
