// The level scene. Its map, trucks and HUD come with the level's own content;
// here it is only the place the menus load.
#include "content/scenes/SceneBuilders.h"

namespace content {

void BuildTestingScene(engine::Engine& e) {
  e.CreateObject("Level");
}

}  // namespace content
