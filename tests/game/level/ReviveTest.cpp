// Revive placement by the level director: where it puts the truck, which load pair it swaps, and
// what it leaves alone; and the fail objects' guard it clears every frame.
#include <gtest/gtest.h>

#include "LevelScene.h"
#include "game/driving/LevelFail.h"
#include "game/driving/LevelFailCube.h"
#include "game/state/Keys.h"

namespace level_test {
namespace {

using game::gamemanag;
using game::LevelManger;
namespace keys = game::keys;

struct ReviveCase {
  const char* name;
  int level;
  int car;
  int crossings;
  int picked;            // the picked index of the truck's family
  const char* placedAt;  // object whose world pose the director takes
  const char* pairList;  // "" when no pair may change
  int pairItem;
};

const ReviveCase kRevives[] = {
    {"Level12AfterTwoCrossings", 12, 1, 2, 3, "Level4PickPositions1", "CargoTruckMaterials", 3},
    {"TankerTouchesNoLoad", 5, 4, 1, 0, "Level5PickPositions0", "", 0},
    {"Truck2WithIndex8", 25, 2, 3, 8, "Level25PickPositions2", "DumperTruckMaterials", 8},
    {"Truck3FirstItem", 9, 3, 1, 0, "Level1PickPositions0", "ScaniaTruckMaterials", 0},
    // Before the first checkpoint, back to the level's start.
    {"NoCrossingYet", 28, 1, 0, 2, "LevelPosition37", "CargoTruckMaterials", 2},
    // More crossings than revive points: the last point.
    {"MoreCrossingsThanPoints", 18, 2, 7, 1, "Level2PickPositions2", "DumperTruckMaterials", 1},
    // An index outside 0 to 8 swaps nothing but still places.
    {"IndexOutsideTheFamily", 3, 3, 2, 9, "Level3PickPositions1", "", 0},
};

class ReviveTest : public ::testing::TestWithParam<ReviveCase> {};

TEST_P(ReviveTest, PlacesTheDirectorAndSwapsThePickedLoadPair) {
  const ReviveCase& c = GetParam();
  LevelScene scene({});
  engine::Prefs::SetInt(keys::Level, c.level);
  engine::Prefs::SetInt(keys::Car, c.car);
  scene.Frames(1);

  // A failed drive: the panel is up and the clock stopped; then the revive is granted.
  LevelManger::checkpointpick = c.crossings;
  for (auto* picked : {&gamemanag::cargoselected, &gamemanag::Dumpercargoselected,
                       &gamemanag::Scaniacargoselected})
    *picked = c.picked;
  gamemanag::rewardedVideoStatus = 1;
  scene.Obj("LvlFailPanel").SetActive(true);
  engine::Time::SetTimeScale(0);
  LevelManger::OneChance = 1;
  scene.Frames(1);

  const Vec3 placed = scene.Obj("LevelManger").transform().localPosition();
  EXPECT_NEAR(glm::length(placed - scene.Obj(c.placedAt).transform().position()), 0.0f, 1e-4)
      << c.placedAt;
  EXPECT_FALSE(scene.Active("LvlFailPanel"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0);
  EXPECT_EQ(LevelManger::OneChance, 0);
  // Nothing else of the level is reset.
  EXPECT_EQ(LevelManger::checkpointpick, c.crossings);
  EXPECT_EQ(gamemanag::rewardedVideoStatus, 1);

  for (const char* list : {"CargoTruckMaterials", "DumperTruckMaterials", "ScaniaTruckMaterials"}) {
    for (int i = 0; i < 18; ++i) {
      const bool swapped = list == std::string(c.pairList) && i / 2 == c.pairItem;
      const bool authored = i % 2 == 0;
      EXPECT_EQ(scene.Active(list + std::to_string(i)), swapped ? !authored : authored)
          << list << " entry " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReviveTest, ::testing::ValuesIn(kRevives),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Revive, OutsideTheLevelOrTruckRangeOnlyHidesThePanelAndRestartsTheClock) {
  const std::pair<int, int> cases[] = {{0, 1}, {31, 2}, {6, 0}, {6, 5}};
  for (auto [level, car] : cases) {
    LevelScene scene({});
    engine::Prefs::SetInt(keys::Level, level);
    engine::Prefs::SetInt(keys::Car, car);
    scene.Frames(1);
    const Vec3 before = scene.Obj("LevelManger").transform().localPosition();
    LevelManger::checkpointpick = 1;
    scene.Obj("LvlFailPanel").SetActive(true);
    engine::Time::SetTimeScale(0);
    LevelManger::OneChance = 1;
    scene.Frames(1);
    const std::string what = "level " + std::to_string(level) + ", car " + std::to_string(car);
    EXPECT_EQ(scene.Obj("LevelManger").transform().localPosition(), before) << what;
    EXPECT_TRUE(scene.Active("CargoTruckMaterials0") && !scene.Active("CargoTruckMaterials1"))
        << what;
    EXPECT_FALSE(scene.Active("LvlFailPanel")) << what;
    EXPECT_EQ(engine::Time::timeScale(), 1.0) << what;
    EXPECT_EQ(LevelManger::OneChance, 0) << what;
  }
}

TEST(Revive, TheCarIsReadAfreshAtTheRevive) {
  LevelScene scene({});
  engine::Prefs::SetInt(keys::Level, 2);
  engine::Prefs::SetInt(keys::Car, 1);
  scene.Frames(1);
  engine::Prefs::SetInt(keys::Car, 3);
  gamemanag::Scaniacargoselected = 4;
  LevelManger::checkpointpick = 1;
  LevelManger::OneChance = 1;
  scene.Frames(1);
  EXPECT_FALSE(scene.Active("ScaniaTruckMaterials8"));
  EXPECT_TRUE(scene.Active("ScaniaTruckMaterials9"));
  EXPECT_TRUE(scene.Active("CargoTruckMaterials8"));
}

TEST(Revive, ATooShortPairListIsAFaultNamingTheList) {
  LevelScene scene({});
  scene.expectFaults = true;
  engine::Prefs::SetInt(keys::Level, 2);
  engine::Prefs::SetInt(keys::Car, 1);
  scene.director->CargoTruckMaterials.resize(6);
  scene.Frames(1);
  gamemanag::cargoselected = 5;
  LevelManger::checkpointpick = 1;
  LevelManger::OneChance = 1;
  scene.Frames(1);
  EXPECT_TRUE(scene.engine.log().Contains(
      "LevelManger.Update failed: CargoTruckMaterials holds 6 entries, but entry 10 is needed"));
}

// The fail zones' guard is cleared with it, so a zone can end the level after a revive.
TEST(Revive, TheFailObjectsAndFailZonesGuardsAreClearedEveryFrame) {
  LevelScene scene({});
  engine::Prefs::SetInt(keys::Level, 4);
  scene.Frames(1);
  for (int frame = 0; frame < 3; ++frame) {
    game::LevelFail::adFlag = true;
    game::LevelFailCube::adFlag = true;
    if (frame == 1) LevelManger::OneChance = 1;
    scene.Frames(1);
    EXPECT_FALSE(game::LevelFail::adFlag) << "frame " << frame;
    EXPECT_FALSE(game::LevelFailCube::adFlag) << "frame " << frame;
  }
}

}  // namespace
}  // namespace level_test
