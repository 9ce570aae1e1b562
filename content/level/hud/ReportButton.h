#pragma once
#include "platform/engine/Engine.h"

namespace content::level::hud {

// REPORT A PROBLEM at the foot of the pause card, and the line under the card
// that says where the report went.
void MakeReportButton(engine::Engine& e, engine::GameObject* panel, engine::GameObject* card);

}  // namespace content::level::hud
