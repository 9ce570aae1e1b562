// The loading scene on the way home from a level.
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "game/state/LoadingClock.h"
#include "game/state/loadingToMain.h"

namespace content {

void BuildLoadingScene(engine::Engine& e) {
  engine::GameObject* loader = e.CreateObject("Loading");
  // Entered from panels that stop the clock: the clock restarts with the scene.
  loader->AddComponent<game::LoadingClock>();
  loader->AddComponent<game::loadingToMain>();
  engine::GameObject* canvas = kit::Canvas(e, "LoadingCanvas");
  kit::Label(e, "LoadingText", canvas, "Loading...");
}

}  // namespace content
