// The class-wide fields every subsystem shares: registered by "Class.field", starting each run at
// their initial value.
#include <gtest/gtest.h>

#include "game/ads/APIManager.h"
#include "game/driving/CheckPoint.h"
#include "game/driving/ExampleClass.h"
#include "game/driving/LevelFail.h"
#include "game/driving/LevelFailCube.h"
#include "game/driving/Staticint.h"
#include "game/level/LevelManger.h"
#include "game/level/PlayUI.h"
#include "game/level/gamemanag.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/SceneManager.h"
#include "game/menus/gerragecontrol.h"
#include "platform/engine/Engine.h"

namespace {

// Each row pairs a registered name with the exact text its field prints at the start of a run:
// numbers, BgMusicVal's float among them, print "0", flags print "false", and references to
// nothing print "none".
const std::pair<const char*, const char*> kFields[] = {
    {"LevelManger.OneChance", "0"},
    {"LevelManger.checkpointpick", "0"},
    {"gamemanag.Levelfail", "0"},
    {"gamemanag.LevelComplete", "0"},
    {"gamemanag.rewardedVideoStatus", "0"},
    {"gamemanag.steering", "0"},
    {"gamemanag.CarStatus", "0"},
    {"gamemanag.cargoselected", "0"},
    {"gamemanag.Dumpercargoselected", "0"},
    {"gamemanag.Scaniacargoselected", "0"},
    {"gerragecontrol.carselection", "0"},
    {"gerragecontrol.SelectedColor", "0"},
    {"SceneManager.BgMusicVal", "0"},
    {"LevelSelection.restart", "0"},
    {"LevelSelection.mode", "0"},
    {"PlayUI.IsNextLevelButtonClick", "false"},
    {"PlayUI.nextLevel", "0"},
    {"Staticint.HideSteering", "0"},
    {"LevelFail.adFlag", "false"},
    {"LevelFail.once", "false"},
    {"LevelFailCube.adFlag", "false"},
    {"CheckPoint.lastPoint", "none"},
    {"CheckPoint.moto", "none"},
    {"ExampleClass.lastPoint", "none"},
    {"APIManager.endPointUrl", ""},
};

TEST(ClassWideFields, EachIsRegisteredAndStartsTheRunAtItsInitialValue) {
  {
    // The fields are static and outlive this engine, so the values written here would still be
    // there for the next run if nothing restored them. The block ends the first run before the
    // second begins.
    engine::Engine firstRun;
    game::LevelManger::OneChance = 1;
    game::gamemanag::cargoselected = 7;
    game::PlayUI::IsNextLevelButtonClick = true;
    game::SceneManager::BgMusicVal = 0.5f;
    game::APIManager::endPointUrl = std::string("http://127.0.0.1:1");
  }
  engine::Engine nextRun;
  // The whole table is checked, not just the five fields changed above.
  for (auto [name, initial] : kFields) {
    const engine::StaticInfo* field = engine::TypeRegistry::FindStatic(name);
    // A missing name has to stop the test here, since the next line goes through the pointer. A
    // wrong value is only noted, and the loop goes on.
    ASSERT_NE(field, nullptr) << name;
    EXPECT_EQ(field->print(), initial) << name;
  }
}

}  // namespace
