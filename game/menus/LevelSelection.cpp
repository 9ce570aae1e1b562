#include "game/menus/LevelSelection.h"

#include <array>
#include <map>
#include <stdexcept>
#include <string>

#include "game/level/Adverts.h"
#include "game/level/PlayUI.h"
#include "game/menus/SceneListAt.h"
#include "game/menus/SceneManager.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {

// Entry i of Levels (the button of level i + 2) is usable once the level of
// this number has been completed. Levels 11 and 21 open with level 3; the marks
// of levels 10, 20 and 30 open nothing.
constexpr std::array<int, LevelSelection::kLockableLevels> kUnlockedBy = {
    1, 2,  3,  4,  5,  6,  7,  8,  9,       // levels 2 to 10
    2, 11, 12, 13, 14, 15, 16, 17, 18, 19,  // levels 11 to 20
    2, 21, 22, 23, 24, 25, 26, 27, 28, 29,  // levels 21 to 30
};

// The level grids by group number (1 Mud, 2 Forest, 3 City).
constexpr engine::Ref<engine::GameObject> LevelSelection::*kGroupGrids[] = {
    &LevelSelection::MudLvl, &LevelSelection::ForestLvl, &LevelSelection::CityLvl};
constexpr int kGroupCount = 3;
constexpr double kLoadingSeconds = 2;

}  // namespace

int LevelSelection::UnlockedByLevel(int entry) {
  return kUnlockedBy.at(entry);
}

void LevelSelection::Start() {
  engine::Time::SetTimeScale(1);
  levelpanel->SetActive(true);
  if (restart == 1) {
    StartSequence(LoadingPanel());
    restart = 0;
  } else {
    loadingscreen->SetActive(false);
    // Opens the group last chosen; nothing in the game sets nextLevel to 1 yet.
    if (PlayUI::nextLevel == 1 && mode >= 1 && mode <= kGroupCount) {
      ShowGroup(mode);
      LvlMode->SetActive(false);
    }
  }
  UnlockLevels();
}

void LevelSelection::Update() {
  levelvolume->volume = SceneManager::BgMusicVal;
}

void LevelSelection::UnlockLevels() {
  if (Levels.size() != kLockableLevels || Levellocks.size() != kLockableLevels) {
    throw std::length_error(
        "LevelSelection on \"" + ObjectName() + "\" needs " + std::to_string(kLockableLevels) +
        " entries in Levels and in Levellocks, "
        "the scene gives " +
        std::to_string(Levels.size()) + " and " + std::to_string(Levellocks.size()));
  }
  // Each mark is read once, also where several buttons share it.
  std::map<int, bool> completed;
  for (int i = 0; i < kLockableLevels; ++i) {
    const int mark = kUnlockedBy[i];
    auto it = completed.find(mark);
    if (it == completed.end()) {
      it = completed.emplace(mark, engine::Prefs::GetInt(keys::Numbered(keys::Level, mark)) == 1)
               .first;
    }
    const bool open = it->second;
    SceneListAt(*this, Levels, i, "Levels")->interactable = open;
    SceneListAt(*this, Levellocks, i, "Levellocks")->SetActive(!open);
  }
}

engine::Sequence LevelSelection::LoadingPanel() {
  loadingscreen->SetActive(true);
  co_await engine::Seconds{kLoadingSeconds};
  engine::Scenes::Load(scenes::Testing);
}

void LevelSelection::PickLevel(int level) {
  engine::Prefs::SetInt(keys::Level, level);
  StartSequence(LoadingPanel());
  Adverts::RequestInterstitial();
}

void LevelSelection::ShowGroup(int group) {
  mode = group;
  for (int g = 1; g <= kGroupCount; ++g) (this->*kGroupGrids[g - 1])->SetActive(g == group);
}

void LevelSelection::Back() {
  engine::Scenes::Load(scenes::Garage);
  Adverts::RequestInterstitial();
}

}  // namespace game
