// The start-up scene (build index 0): the splash and the hand-over to the main menu.
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "game/state/AdsInitialization.h"

namespace content {

void BuildStartupScene(engine::Engine& e) {
  e.CreateObject("AdsInitialization")->AddComponent<game::AdsInitialization>();
  engine::GameObject* canvas = kit::Canvas(e, "SplashCanvas");
  kit::Label(e, "Title", canvas, "Trelvane");
}

}  // namespace content
