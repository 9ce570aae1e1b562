#pragma once
#include "game/menus/SettingsScreen.h"
#include "platform/engine/Engine.h"

namespace content {

// The settings screen over everything else on canvas, hidden until opened:
// a card with the five section buttons, the rows of the section on show, the
// frame rate and the back button. Returns its component, for the buttons that
// open it.
game::SettingsScreen* BuildSettingsPanel(engine::Engine& e, engine::GameObject* canvas);

}  // namespace content
