#include "content/SceneRegistry.h"

#include <functional>
#include <string_view>

#include "content/scenes/SceneBuilders.h"
#include "game/state/SceneNames.h"

namespace content {

namespace {

struct SceneEntry {
  std::string_view name;
  void (*build)(engine::Engine&);
};

// The build order; the loading scene finds the main menu by its index 1.
constexpr SceneEntry kBuild[] = {
    {game::scenes::Startup, &BuildStartupScene},
    {game::scenes::LevelScene, &BuildMainMenuScene},
    {game::scenes::Garage, &BuildGarageScene},
    {game::scenes::LevelSelection, &BuildLevelSelectionScene},
    {game::scenes::Testing, &BuildTestingScene},
    {game::scenes::Loading, &BuildLoadingScene},
};

}  // namespace

void RegisterScenes(engine::Engine& engine) {
  int index = 0;
  for (const SceneEntry& s : kBuild) engine.AddScene(index++, std::string(s.name), s.build);
}

}  // namespace content
