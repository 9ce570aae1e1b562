#pragma once
#include <iterator>
#include <string>

#include "game/state/Keys.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace content {

// Writes the level about to load (the saved "Level") into the Text of its
// object while it is shown, with the name of the level's group: "MUD - LEVEL 7".
class ChosenLevelText : public engine::Component {
  ENGINE_COMPONENT(ChosenLevelText)
 public:
  // The groups' names, ten levels each from level 1.
  static constexpr const char* kGroups[] = {"MUD", "FOREST", "CITY"};
  static constexpr int kLevelsPerGroup = 10;

  void Update() override {
    auto* text = gameObject().GetComponent<ui::Text>();
    if (!text) return;
    const int level = engine::Prefs::GetInt(game::keys::Level);
    const int group = level >= 1 ? (level - 1) / kLevelsPerGroup : -1;
    text->text = group >= 0 && group < static_cast<int>(std::size(kGroups))
                     ? std::string(kGroups[group]) + "  -  LEVEL " + std::to_string(level)
                     : "LEVEL " + std::to_string(level);
  }
};

}  // namespace content
