/*
 * Starts a sequence that waits on the game clock, then loads the menu by build index.
 */
#include "game/state/loadingToMain.h"

#include "game/state/SceneNames.h"

namespace game {

void loadingToMain::Start() {
  StartSequence(GoToGame());
}

engine::Sequence loadingToMain::GoToGame() {
  co_await engine::Seconds{5};
  engine::Scenes::Load(scenes::kMainMenuIndex);
}

}  // namespace game
