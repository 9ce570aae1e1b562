#pragma once
#include "game/menus/RemapScreen.h"
#include "platform/engine/Engine.h"

namespace content {

// The remap table over the settings card, hidden until opened, with its
// "press the new key" note and its swap question.
game::RemapScreen* BuildRemapPanel(engine::Engine& e, engine::GameObject* parent);

}  // namespace content
