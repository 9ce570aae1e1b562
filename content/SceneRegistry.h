#pragma once
#include "platform/engine/Engine.h"

namespace content {

// Adds the game's six scenes to a run in build order: the start-up scene at
// index 0, the main menu "LevelScene" at 1, then "Garage", "LevelSelection",
// "Testing" and "Loading".
void RegisterScenes(engine::Engine& engine);

}  // namespace content
