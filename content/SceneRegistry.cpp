#include "content/SceneRegistry.h"

#include <functional>
#include <string_view>

#include "content/scenes/SceneBuilders.h"
#include "game/settings/SettingsApplier.h"
#include "game/state/SceneNames.h"
#include "platform/ui/Navigator.h"

namespace content {

namespace {

struct SceneEntry {
  std::string_view name;
  void (*build)(engine::Engine&);
  bool startPauses = false;  // the pad's Start pauses and resumes, as in a level
};

// The build order; the loading scene finds the main menu by its index 1.
constexpr SceneEntry kBuild[] = {
    {game::scenes::Startup, &BuildStartupScene},
    {game::scenes::LevelScene, &BuildMainMenuScene},
    {game::scenes::Garage, &BuildGarageScene},
    {game::scenes::LevelSelection, &BuildLevelSelectionScene},
    {game::scenes::Testing, &BuildTestingScene, true},
    {game::scenes::Loading, &BuildLoadingScene},
};

}  // namespace

void RegisterScenes(engine::Engine& engine) {
  int index = 0;
  for (const SceneEntry& s : kBuild) {
    engine.AddScene(index++, std::string(s.name), [s](engine::Engine& e) {
      s.build(e);
      game::SettingsApplier::Ensure(e);
      // Every screen plays with the keys and the pad.
      e.CreateObject("Navigator")->AddComponent<ui::Navigator>()->startIsBack = s.startPauses;
    });
  }
}

}  // namespace content
