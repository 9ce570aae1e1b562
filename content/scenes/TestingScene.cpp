// The level scene: one map holding every route, the level director that dresses it for the saved
// level, the four trucks in the director's truck group, the follow camera and the HUD.
#include "content/level/DirectorFollow.h"
#include "content/level/LevelParts.h"
#include "content/scenes/SceneBuilders.h"

namespace content {

void BuildTestingScene(engine::Engine& e) {
  level::Level L{e};
  L.director = e.CreateObject("LevelManager");
  L.lm = L.director->AddComponent<game::LevelManger>();
  level::BuildMap(L);
  level::BuildHud(L);
  level::BuildTrucks(L);
  level::BuildCargo(L);
  level::BuildRoutes(L);
  level::DressRoutes(L);
  level::BuildFuel(L);
  level::BuildEnds(L);
  level::BuildCameras(L);
  level::BuildRecovery(L);
  level::BuildHeadlights(L);
  level::BuildGuidance(L);
  L.director->AddComponent<level::DirectorFollow>()->trucks = L.trucks;
  // The in-level manager switches on the saved truck; the others stay off.
  for (const auto& truck : L.trucks) truck->SetActive(false);
}

}  // namespace content
