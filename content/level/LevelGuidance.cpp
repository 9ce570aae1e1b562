// The guidance arrow and the route map of the level being played, given its route once the
// routes and trucks are built; and the column of notices under the fuel gauge, which the
// recovery's button joins.
#include "content/RouteCatalog.h"
#include "content/level/LevelParts.h"
#include "content/level/hud/LowFuelWarning.h"
#include "content/level/hud/StackedRows.h"
#include "game/driving/TruckRecovery.h"
#include "game/state/Keys.h"

namespace content::level {
namespace {

void StackNotices(Level& L) {
  hud::GuidanceHud& g = L.guidance;
  auto* stack = L.canvas->AddComponent<hud::StackedRows>();
  stack->Add(g.guide->panel.get());
  if (engine::GameObject* warning = L.gm->LowFuelIndicator.get()) {
    auto* blink = warning->GetComponent<hud::LowFuelWarning>();
    stack->Add(warning, blink ? blink->sound.get() : nullptr);
  }
  stack->Add(g.guide->bayNotice.get());
  if (auto* recovery = L.canvas->GetComponent<game::TruckRecovery>()) {
    stack->Add(recovery->RecoverButton.get());
    if (g.hints) g.hints->recoverButton = recovery->RecoverButton;
  }
  if (g.hints) stack->Add(g.hints->card.get());
}

}  // namespace

void BuildGuidance(Level& L) {
  StackNotices(L);
  if (L.routes.empty()) return;
  // A saved level outside 1 to 30 plays the first route's objects.
  const Route* current = RouteCatalog::ForLevel(engine::Prefs::GetInt(game::keys::Level));
  const Level::BuiltRoute* chosen = &L.routes.front();
  for (const Level::BuiltRoute& r : L.routes)
    if (r.route == current) chosen = &r;
  hud::WireGuidance(L.e, L.guidance, *chosen->route, chosen->objects, L.trucks, L.gaugeImages);
}

}  // namespace content::level
