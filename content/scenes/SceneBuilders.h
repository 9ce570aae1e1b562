#pragma once
// One builder per scene, each in its own file; the registry lists them in build order.
#include "platform/engine/Engine.h"

namespace content {

void BuildStartupScene(engine::Engine& e);
void BuildMainMenuScene(engine::Engine& e);
void BuildGarageScene(engine::Engine& e);
void BuildLevelSelectionScene(engine::Engine& e);
void BuildTestingScene(engine::Engine& e);
void BuildLoadingScene(engine::Engine& e);

}  // namespace content
