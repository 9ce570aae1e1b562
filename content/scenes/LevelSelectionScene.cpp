// The level-selection screen: the group chooser, three grids of ten levels
// (Mud 1 to 10, Forest 11 to 20, City 21 to 30) and the loading panel.
#include <string>

#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "game/menus/LevelSelection.h"

namespace content {

namespace {

struct Group {
  const char* grid;
  const char* chooser;
  const char* handler;
  engine::Ref<engine::GameObject> game::LevelSelection::*field;
};
constexpr Group kGroups[] = {
    {"MudLvl", "MudButton", "ClickMud", &game::LevelSelection::MudLvl},
    {"ForestLvl", "ForestButton", "ClickForest", &game::LevelSelection::ForestLvl},
    {"CityLvl", "CityButton", "ClickCity", &game::LevelSelection::CityLvl},
};
constexpr int kLevelsPerGroup = 10;

}  // namespace

void BuildLevelSelectionScene(engine::Engine& e) {
  auto* select = e.CreateObject("LevelSelection")->AddComponent<game::LevelSelection>();
  select->levelvolume = kit::Music(e, "LevelSelectionMusic");

  engine::GameObject* canvas = kit::Canvas(e, "LevelSelectionCanvas");
  engine::GameObject* panel = kit::Object(e, "LevelPanel", canvas);
  select->levelpanel = panel;
  select->loadingscreen = kit::Object(e, "LoadingScreen", canvas, false);
  kit::Label(e, "LoadingText", select->loadingscreen.get(), "Loading...");
  kit::Button(e, "BackButton", panel, *select, "Back");

  engine::GameObject* chooser = kit::Object(e, "LvlMode", panel);
  select->LvlMode = chooser;
  int level = 1;
  for (const Group& g : kGroups) {
    kit::Button(e, g.chooser, chooser, *select, g.handler);
    engine::GameObject* grid = kit::Object(e, g.grid, panel, false);
    select->*g.field = grid;
    for (int k = 0; k < kLevelsPerGroup; ++k, ++level) {
      const std::string n = std::to_string(level);
      ui::Button* b = kit::Button(e, "Level" + n + "Button", grid, *select, "Level" + n);
      // Level 1 is always usable: it has neither an entry in Levels nor a lock.
      if (level == 1) continue;
      select->Levels.emplace_back(b);
      select->Levellocks.emplace_back(kit::Object(e, "Lock" + n, &b->gameObject()));
    }
  }
}

}  // namespace content
