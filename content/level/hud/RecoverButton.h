#pragma once
// The HUD's recover button: a bold call in the upper middle of the screen, hidden until the
// truck is stuck.
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

namespace content::level::hud {

ui::Button* MakeRecoverButton(engine::Engine& e, engine::GameObject* canvas);

}  // namespace content::level::hud
