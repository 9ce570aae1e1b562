// The in-level manager: its set-up with the "Car" table, the HUD's per-frame step, the steering
// modes, the failed panel, navigation, and level completion with its reward.
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelScene.h"
#include "game/driving/Staticint.h"
#include "game/menus/SceneManager.h"
#include "game/state/Keys.h"

namespace level_test {
namespace {

using game::gamemanag;
using game::LevelManger;
namespace keys = game::keys;

// Tests the manager by raising the static flags and saved preferences that play would set, running
// whole frames, and reading back objects, preferences and log lines. Most tests start from
// Started, which stores level and truck before the first frame because set-up reads them there;
// tests of set-up itself build the scene by hand to plant values ahead of that frame. Flags raised
// between frames are consumed by the next one, while the steering, pause and next handlers act at
// once. The director joins just for the tests of the revive wheel and of ClickNext.
constexpr std::pair<bool, bool> kWheel{true, false}, kTilt{false, true}, kArrows{false, false};
// No steering mode gives this pair, so finding it proves that no mode was applied.
constexpr std::pair<bool, bool> kUntouched{true, true};  // as the fixture builds the controllers

const char* const kCargoScreens[] = {"CargoCanvas", "DumperCanvas", "ScaniaCanvas", "TankerCanvas"};

// The director also acts on OneChance and restarts the clock, so leaving it out keeps a frame's
// effects down to the manager's own.
LevelScene::Parts ManagerOnly() {
  return {.director = false, .manager = true};
}

// Counts entries equal to the whole line, so "305" is not found inside a longer entry.
int CountLines(LevelScene& scene, const std::string& line) {
  const auto& lines = scene.log();
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// A manager scene for level and truck, past its first frame.
struct Started {
  LevelScene scene;
  // The preferences must be in place before Frames(1); set-up switches on the truck in that frame,
  // and a later write would come too late for it.
  Started(int level, int car, LevelScene::Parts parts = ManagerOnly()) : scene(parts) {
    engine::Prefs::SetInt(keys::Level, level);
    engine::Prefs::SetInt(keys::Car, car);
    scene.Frames(1);
  }
  gamemanag& m() { return *scene.manager; }
};

// What one value of the "Car" preference must bring: the single cargo screen that is up, the speed
// breaker's state and the camera's framing.
struct CarCase {
  int car;
  const char* screen;
  bool speedBreaker;
  float distance;
  float height;
  float heightOffset;
};

class CarTableTest : public ::testing::TestWithParam<CarCase> {};

TEST_P(CarTableTest, SwitchesOnTheTruckItsScreenAndFramesTheCamera) {
  const CarCase& c = GetParam();
  Started s(3, c.car);
  // Preference 1 to 4 maps to index 0 to 3, so car 3 means "cars2" here and Controller(2) in the
  // tests below.
  const int truck = c.car - 1;
  EXPECT_EQ(gamemanag::CarStatus, c.car);
  EXPECT_EQ(s.m().Car.get(), &s.scene.Obj("cars" + std::to_string(truck)));
  // All four are checked, so a second truck or screen left on fails as surely as a missing one.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s.scene.Active("cars" + std::to_string(i)), i == truck) << "truck " << i;
    // Wrapped in std::string to compare the text; two const char pointers would compare addresses.
    EXPECT_EQ(s.scene.Active(kCargoScreens[i]), std::string(kCargoScreens[i]) == c.screen);
  }
  EXPECT_EQ(s.scene.Active("SpeedBreaker"), c.speedBreaker);
  auto* camera = s.scene.Obj("cameraa").GetComponent<vehicle::FollowCamera>();
  EXPECT_EQ(camera->target.get(), &s.m().Car->transform());
  EXPECT_FLOAT_EQ(camera->distance, c.distance);
  EXPECT_FLOAT_EQ(camera->height, c.height);
  EXPECT_FLOAT_EQ(camera->heightOffset, c.heightOffset);
}

// Trucks 1 and 2 share one framing, 3 and 4 another. The last two expect the height offset the
// fixture gave the camera, so set-up must leave that field alone for them.
INSTANTIATE_TEST_SUITE_P(
    FourTrucks, CarTableTest,
    ::testing::Values(CarCase{1, "CargoCanvas", true, 8.39f, 6.1f, 2.04f},
                      CarCase{2, "DumperCanvas", true, 8.39f, 6.1f, 2.04f},
                      CarCase{3, "ScaniaCanvas", false, 10.4f, 5.4f, kAuthoredHeightOffset},
                      CarCase{4, "TankerCanvas", false, 10.4f, 5.4f, kAuthoredHeightOffset}),
    [](const auto& info) { return "Car" + std::to_string(info.param.car); });

TEST(ManagerSetUp, ACarOutsideOneToFourSwitchesOnNothing) {
  // The values just below and just above the valid range.
  for (int car : {0, 5}) {
    Started s(3, car);
    EXPECT_FALSE(s.m().Car) << car;
    // Stays 0 even for a stored 5: it reports the truck that was switched on, not the raw
    // preference.
    EXPECT_EQ(gamemanag::CarStatus, 0) << car;
    for (int i = 0; i < 4; ++i) {
      EXPECT_FALSE(s.scene.Active("cars" + std::to_string(i))) << car;
      EXPECT_FALSE(s.scene.Active(kCargoScreens[i])) << car;
    }
  }
}

TEST(ManagerSetUp, ClearsTheLevelsFlagsButKeepsThePicksOfEarlierLevels) {
  LevelScene scene(ManagerOnly());
  engine::Prefs::SetInt(keys::Level, 9);
  engine::Prefs::SetInt(keys::Car, 1);
  // Raised before the first frame, as a previous level or a scene script would leave them.
  gamemanag::Levelfail = 1;
  gamemanag::LevelComplete = 1;
  gamemanag::steering = 2;
  gamemanag::rewardedVideoStatus = 1;
  // Differs from the stored car 1, so the check for 1 shows that set-up overwrites it.
  gamemanag::CarStatus = 3;
  // The one value planted here that must survive, as the loads picked in earlier levels carry
  // over.
  gamemanag::cargoselected = 6;
  game::Staticint::HideSteering = 1;
  // Left raised, this would block the level's reward, so set-up has to lower it.
  scene.manager->once_score = true;
  scene.manager->SteerOnce = false;
  scene.manager->userscore = 5;
  scene.manager->CargoItem = scene.manager->OilItem = 4;
  scene.Frames(1);

  EXPECT_EQ(gamemanag::Levelfail, 0);
  EXPECT_EQ(gamemanag::LevelComplete, 0);
  EXPECT_EQ(gamemanag::steering, 0);
  EXPECT_EQ(gamemanag::rewardedVideoStatus, 0);
  EXPECT_EQ(gamemanag::CarStatus, 1);
  EXPECT_EQ(gamemanag::cargoselected, 6);
  EXPECT_EQ(game::Staticint::HideSteering, 0);
  EXPECT_EQ(scene.Switches(0), kUntouched) << "a request from before the first frame is dropped";
  // The failure and completion flags are cleared before the first per-frame step can act on them,
  // so neither panel opens and no "lvlfail" is logged.
  EXPECT_FALSE(scene.Active("LevelFailPanel"));
  EXPECT_FALSE(scene.Active("LevelCompletePanel"));
  EXPECT_EQ(CountLines(scene, "lvlfail"), 0);
  EXPECT_FALSE(scene.manager->once_score);
  EXPECT_TRUE(scene.manager->SteerOnce);
  // The default reward, which a level outside the reward table still pays.
  EXPECT_EQ(scene.manager->userscore, 200);
  EXPECT_EQ(scene.manager->CargoItem, 0);
  EXPECT_EQ(scene.manager->OilItem, 0);
  EXPECT_EQ(scene.manager->getLevel, 9);
  EXPECT_FALSE(scene.Obj("HandBrakeImage").GetComponent<ui::Image>()->enabled());
}

TEST(ManagerSetUp, RestoresTheTiltAndArrowsModesButNotTheWheel) {
  struct Case {
    // The saved values, whose names do not match the modes one to one: accelerometer 1 selects
    // kTilt, and tilt 1 selects kArrows.
    int steering, accelerometer, tilt;
    std::pair<bool, bool> switches;
  };
  const Case cases[] = {
      {0, 0, 0, kUntouched},
      {1, 0, 0, kUntouched},  // the wheel waits for the cargo screen to
                              // close
      {0, 1, 0, kTilt},
      {0, 0, 1, kArrows},
      {0, 1, 1, kArrows},  // arrows is applied last
  };
  for (const Case& c : cases) {
    LevelScene scene(ManagerOnly());
    engine::Prefs::SetInt(keys::Car, 2);
    // Written before the first frame because the saved mode is restored during set-up.
    engine::Prefs::SetInt(keys::Steering, c.steering);
    engine::Prefs::SetInt(keys::Accelerometer, c.accelerometer);
    engine::Prefs::SetInt(keys::Tilt, c.tilt);
    scene.Frames(1);
    EXPECT_EQ(scene.Switches(1), c.switches) << c.steering << c.accelerometer << c.tilt;
  }
}

TEST(ManagerFrame, MusicAndCoinsFollowWithinOneFrame) {
  Started s(3, 1);
  // Both values change after set-up, so only the per-frame step can bring them to the music source
  // and the coin text.
  game::SceneManager::BgMusicVal = 0.4f;
  engine::Prefs::SetInt(keys::Score, 1234);
  s.scene.Frames(1);
  EXPECT_FLOAT_EQ(s.m().vtm->volume, 0.4f);
  EXPECT_EQ(s.m().score->text, "1234");
}

TEST(ManagerFrame, ASteeringWheelHideRequestActsOnce) {
  Started s(3, 1);
  s.scene.Controller(0).steeringWheel = true;
  game::Staticint::HideSteering = 1;
  s.scene.Frames(1);
  EXPECT_FALSE(s.scene.Controller(0).steeringWheel);
  EXPECT_EQ(game::Staticint::HideSteering, 0);
  // The request was used up in the frame before, so a wheel switched on again now must stay on.
  s.scene.Controller(0).steeringWheel = true;
  s.scene.Frames(1);
  EXPECT_TRUE(s.scene.Controller(0).steeringWheel);
}

TEST(ManagerFrame, AFailureShowsTheFailedPanelOncePerRaise) {
  Started s(3, 2);
  gamemanag::Levelfail = 1;
  s.scene.Frames(1);
  EXPECT_EQ(CountLines(s.scene, "lvlfail"), 1);
  EXPECT_FALSE(s.scene.Controller(1).steeringWheel);
  EXPECT_FALSE(s.scene.Active("LowFuelIndicator"));
  EXPECT_TRUE(s.scene.Active("LevelFailPanel"));
  for (const char* screen : kCargoScreens) EXPECT_FALSE(s.scene.Active(screen)) << screen;
  EXPECT_FALSE(s.scene.Active("CargoItems"));
  // Lowering the flag in the same frame makes this happen once; if it stayed up, each of the three
  // frames below would log "lvlfail" again.
  EXPECT_EQ(gamemanag::Levelfail, 0);
  s.scene.Frames(3);
  EXPECT_EQ(CountLines(s.scene, "lvlfail"), 1);
}

// Steps 3 to 6 of one frame act on the wheel in turn: a hide request, then the restore after a
// revive, then the failed panel or the completion, each switching it off again.
TEST(ManagerFrame, TheWheelStepsOfOneFrameActInTheirOrder) {
  struct Case {
    const char* what;
    bool hide, grant, fail, complete;
    bool wheelAfter;
  };
  // The first row depends on the order: the hide request switches the wheel off, then the restore
  // switches it on. The other way round it would end off.
  const Case cases[] = {
      {"hide request, then the restore", true, true, false, false, true},
      {"restore, then the failed panel", false, true, true, false, false},
      {"restore, then the completion", false, true, false, true, false},
      {"hide request alone", true, false, false, false, false},
  };
  for (const Case& c : cases) {
    // A fresh scene for each row, because the restore works once per level and would be spent
    // after the first row.
    Started s(3, 1);
    // The restore needs the wheel to be the saved mode, so it is stored for every row.
    engine::Prefs::SetInt(keys::Steering, 1);
    s.scene.Controller(0).steeringWheel = false;
    game::Staticint::HideSteering = c.hide ? 1 : 0;
    LevelManger::OneChance = c.grant ? 1 : 0;
    gamemanag::Levelfail = c.fail ? 1 : 0;
    gamemanag::LevelComplete = c.complete ? 1 : 0;
    s.scene.Frames(1);
    EXPECT_EQ(s.scene.Controller(0).steeringWheel, c.wheelAfter) << c.what;
  }
}

TEST(SteeringControl, CyclesWheelTiltArrowsAndSavesTheMode) {
  // One press: the position it logs, the three values it saves, the switches it sets and the
  // position it leaves. In every row exactly one saved value is 1.
  struct Press {
    const char* log;
    int steering, accelerometer, tilt;
    std::pair<bool, bool> switches;
    int after;
  };
  // A press at position 0 logs "0", saves Steering=1 with the other two at 0, and moves to 1; the
  // press at 2 returns to 0.
  const Press presses[] = {
      {"0", 1, 0, 0, kWheel, 1},
      {"1", 0, 1, 0, kTilt, 2},
      {"2", 0, 0, 1, kArrows, 0},
      {"0", 1, 0, 0, kWheel, 1},  // the fourth press ends in the wheel mode
  };
  Started s(3, 1);
  engine::Prefs::SetInt(keys::Tilt, 1);  // whatever was saved, the first press picks the wheel
  for (const Press& p : presses) {
    const std::size_t lines = s.scene.log().size();
    s.m().SteeringControl();
    // A press must add exactly one line. The test stops here otherwise, since the last line would
    // no longer belong to this press.
    ASSERT_EQ(s.scene.log().size(), lines + 1);
    EXPECT_EQ(s.scene.log().back(), p.log);
    EXPECT_EQ(engine::Prefs::GetInt(keys::Steering), p.steering) << p.log;
    EXPECT_EQ(engine::Prefs::GetInt(keys::Accelerometer), p.accelerometer) << p.log;
    EXPECT_EQ(engine::Prefs::GetInt(keys::Tilt), p.tilt) << p.log;
    EXPECT_EQ(s.scene.Switches(0), p.switches) << p.log;
    EXPECT_EQ(gamemanag::steering, p.after) << p.log;
  }
}

TEST(SteeringControl, EachPressLogsItsPositionBeforeOrAfterItsThreeWrites) {
  // The second press differs from the others: it writes its three values first and logs "1" last.
  // Comparing whole lists pins the order of the writes as well as their values.
  const std::vector<std::string> presses[] = {
      {"0", "Prefs: Steering=1", "Prefs: Tilt=0", "Prefs: Accelerometer=0"},
      {"Prefs: Accelerometer=1", "Prefs: Steering=0", "Prefs: Tilt=0", "1"},
      {"2", "Prefs: Tilt=1", "Prefs: Steering=0", "Prefs: Accelerometer=0"},
  };
  // With journalWrites each preference write becomes a log line, which puts writes and logged
  // positions in one sequence.
  LevelScene scene({.director = false, .manager = true, .journalWrites = true});
  engine::Prefs::SetInt(keys::Car, 1);
  scene.Frames(1);
  for (const auto& expected : presses) {
    // Empties the log so that it holds this press alone when compared with the full list.
    scene.engine.log().Clear();
    scene.manager->SteeringControl();
    EXPECT_EQ(scene.log(), expected);
  }
}

TEST(SteeringControl, APositionOutsideTheCycleDoesNothing) {
  Started s(3, 1);
  // One past the last position; it must neither wrap to 0 nor count as the wheel.
  gamemanag::steering = 3;
  const std::size_t lines = s.scene.log().size();
  s.m().SteeringControl();
  EXPECT_EQ(s.scene.log().size(), lines);
  EXPECT_EQ(s.scene.Switches(0), kUntouched);
  // HasKey tells a key that was never written from one written as 0.
  EXPECT_FALSE(engine::Prefs::HasKey(keys::Steering));
  EXPECT_EQ(gamemanag::steering, 3);
}

TEST(SteeringControl, TheDirectHandlersSetAModeWithoutSavingIt) {
  const std::pair<void (gamemanag::*)(), std::pair<bool, bool>> handlers[] = {
      {&gamemanag::steeringcontrol, kWheel},
      {&gamemanag::steringcontrol2, kTilt},
      {&gamemanag::steeringcontrol3, kArrows},
  };
  Started s(3, 3);
  for (const auto& [handler, switches] : handlers) {
    (s.m().*handler)();
    EXPECT_EQ(s.scene.Switches(2), switches);
  }
  for (auto key : {keys::Steering, keys::Accelerometer, keys::Tilt})
    EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
  // The direct handlers leave the cycle where it was, so the next SteeringControl press still
  // picks the wheel, whichever mode they set.
  EXPECT_EQ(gamemanag::steering, 0);
}

TEST(ManagerHandlers, PauseHidesTheCargoScreensAndItems) {
  // Truck 4 has the tanker screen up after set-up, so the pause has a visible screen to hide.
  Started s(3, 4);
  s.m().Pause();
  for (const char* screen : kCargoScreens) EXPECT_FALSE(s.scene.Active(screen)) << screen;
  EXPECT_FALSE(s.scene.Active("CargoItems"));
}

TEST(ManagerHandlers, NavigationLoadsItsSceneAfterTheFrame) {
  const std::pair<void (gamemanag::*)(), const char*> handlers[] = {
      {&gamemanag::HomeBtn, "Loading"},
      {&gamemanag::BackToGArage, "Garage"},
  };
  for (const auto& [handler, sceneName] : handlers) {
    // Each handler leaves the level, so the next one needs a scene of its own.
    Started s(3, 1);
    (s.m().*handler)();
    EXPECT_EQ(s.scene.engine.activeSceneName(), "Testing")
        << "the level is still up during the handler";
    s.scene.Frames(1);
    EXPECT_EQ(s.scene.engine.activeSceneName(), sceneName);
  }
}

TEST(ManagerHandlers, RewardedVideoCompleteGrantsTheRevive) {
  Started s(3, 1);
  s.m().rewardedVideoComplete();
  // No frame runs after the call, so this is the grant as the handler leaves it, before the
  // manager or the director has read it.
  EXPECT_EQ(LevelManger::OneChance, 1);
}

// The wheel comes back after a revive only because the manager's frame runs before the director's,
// which clears the grant in the same frame.
TEST(ReviveWheel, RestoredOnceWhenTheWheelModeIsSaved) {
  Started s(3, 1, {.director = true, .manager = true});
  // Stored after set-up and still honoured, so the restore reads the preference at the time of the
  // revive.
  engine::Prefs::SetInt(keys::Steering, 1);
  s.scene.Controller(0).steeringWheel = false;  // the failure switched it off
  LevelManger::checkpointpick = 1;
  LevelManger::OneChance = 1;
  s.scene.Frames(1);
  EXPECT_TRUE(s.scene.Controller(0).steeringWheel);
  // Lowered by the restore, which is what makes the second grant below bring no wheel.
  EXPECT_FALSE(s.m().SteerOnce);
  EXPECT_EQ(LevelManger::OneChance, 0) << "the director placed the truck in the same frame";

  // A second grant in the same level brings no second wheel.
  s.scene.Controller(0).steeringWheel = false;
  LevelManger::OneChance = 1;
  s.scene.Frames(1);
  EXPECT_FALSE(s.scene.Controller(0).steeringWheel);
}

TEST(ReviveWheel, NotRestoredWithoutTheSavedWheelMode) {
  Started s(3, 1, {.director = true, .manager = true});
  s.scene.Controller(0).steeringWheel = false;
  LevelManger::checkpointpick = 1;
  LevelManger::OneChance = 1;
  s.scene.Frames(1);
  EXPECT_FALSE(s.scene.Controller(0).steeringWheel);
  // A revive without the saved wheel mode does not use up the one restore of the level.
  EXPECT_TRUE(s.m().SteerOnce);
}

TEST(ClickNext, StartsTheDriveAndRestoresTheSavedWheel) {
  // With 0 saved, ClickNext still starts the drive but leaves the switches as they were built.
  for (int steering : {0, 1}) {
    Started s(3, 2, {.director = true, .manager = true});
    engine::Prefs::SetInt(keys::Steering, steering);
    // Stopped by hand so that the check below shows ClickNext restarting it.
    engine::Time::SetTimeScale(0);
    s.m().ClickNext();
    EXPECT_EQ(engine::Time::timeScale(), 1.0);
    EXPECT_EQ(s.scene.Switches(1), steering == 1 ? kWheel : kUntouched);
    EXPECT_TRUE(s.scene.Active("CarControllPanel"));
    EXPECT_TRUE(s.scene.Active("HandBrake"));
    // Set-up had disabled this image, so being enabled here is the work of ClickNext.
    EXPECT_TRUE(s.scene.Obj("HandBrakeImage").GetComponent<ui::Image>()->enabled());
    for (const char* screen : kCargoScreens) EXPECT_FALSE(s.scene.Active(screen)) << screen;
  }
}

// The reward of each level as the complete panel pays and labels it.
constexpr std::pair<int, int> kRewards[] = {
    {1, 300},   {2, 330},   {3, 360},   {4, 390},   {5, 420},   {6, 450},   {7, 480},   {8, 520},
    {9, 560},   {10, 620},  {11, 670},  {12, 720},  {13, 760},  {14, 840},  {15, 900},  {16, 920},
    {17, 1000}, {18, 1080}, {19, 1160}, {20, 1240}, {21, 1320}, {22, 1400}, {23, 1480}, {24, 1600},
    {25, 1700}, {26, 1800}, {27, 1900}, {28, 2000}, {29, 2100}, {30, 2200},
};

// Walks the whole table. For level 8 the score goes from 5 to 525, the log ends in "525", and the
// label reads "520 Coins": the log shows the new total, the label just the reward.
TEST(Completion, PaysEachLevelsRewardAndMarksTheLevel) {
  for (auto [level, coins] : kRewards) {
    Started s(level, 1);
    // Starting from 5 rather than 0 tells adding the reward from overwriting the score with it.
    engine::Prefs::SetInt(keys::Score, 5);
    s.m().lvlCompBtn();
    s.scene.Frames(1);
    const std::string what = "level " + std::to_string(level);
    EXPECT_EQ(engine::Prefs::GetInt(keys::Score), 5 + coins) << what;
    EXPECT_EQ(s.scene.log().back(), std::to_string(5 + coins)) << what;
    EXPECT_EQ(s.m().scoretxt->text, std::to_string(coins) + " Coins") << what;
    EXPECT_EQ(s.m().userscore, coins) << what;
    // Checks all thirty marks, so marking a neighbouring level as well would fail.
    for (int n = 1; n <= 30; ++n)
      EXPECT_EQ(engine::Prefs::GetInt(keys::Numbered(keys::Level, n)), n == level ? 1 : 0) << what;
  }
}

TEST(Completion, StopsTheClockAndShowsTheCompletePanel) {
  Started s(7, 3);
  s.m().lvlCompBtn();
  // The button just raises the flag; panel, clock and reward follow in the next frame, which
  // lowers it again.
  EXPECT_EQ(gamemanag::LevelComplete, 1);
  s.scene.Frames(1);
  EXPECT_EQ(engine::Time::timeScale(), 0.0);
  EXPECT_FALSE(s.scene.Controller(2).steeringWheel);
  EXPECT_TRUE(s.scene.Active("LevelCompletePanel"));
  EXPECT_FALSE(s.scene.Active("LowFuelIndicator"));
  for (const char* screen : kCargoScreens) EXPECT_FALSE(s.scene.Active(screen)) << screen;
  EXPECT_FALSE(s.scene.Active("CargoItems"));
  EXPECT_EQ(gamemanag::LevelComplete, 0);
  // Stays up for the rest of the level and keeps a second completion from paying.
  EXPECT_TRUE(s.m().once_score);
}

TEST(Completion, PaysOnceInALevelAndAgainOnAReplay) {
  Started s(1, 1);
  engine::Prefs::SetInt(keys::Score, 5);
  s.m().lvlCompBtn();
  s.scene.Frames(1);
  EXPECT_EQ(engine::Prefs::GetInt(keys::Score), 305);
  EXPECT_EQ(CountLines(s.scene, "305"), 1);

  // Pressed again: panel and mark again, no second reward.
  engine::Prefs::SetInt(keys::Numbered(keys::Level, 1), 0);
  s.scene.Obj("LevelCompletePanel").SetActive(false);
  s.m().lvlCompBtn();
  s.scene.Frames(1);
  EXPECT_EQ(engine::Prefs::GetInt(keys::Score), 305);
  EXPECT_EQ(engine::Prefs::GetInt(keys::Numbered(keys::Level, 1)), 1);
  EXPECT_TRUE(s.scene.Active("LevelCompletePanel"));
  EXPECT_EQ(CountLines(s.scene, "305"), 1);

  // A new entry to the level pays again.
  engine::Scenes::Load("Testing");
  // The reload runs set-up again, which lowers once_score, so the same level pays once more: 305 +
  // 300 = 605.
  s.scene.Frames(2);
  s.scene.manager->lvlCompBtn();
  s.scene.Frames(1);
  EXPECT_EQ(engine::Prefs::GetInt(keys::Score), 605);
  EXPECT_EQ(s.scene.log().back(), "605");
}

TEST(Completion, ALevelOutsideTheTablePaysTheDefaultAndMarksNothing) {
  // The levels just outside 1 to 30. With no score stored the default of 200 is the whole total,
  // and the label keeps the text it had in the scene.
  for (int level : {0, 31}) {
    Started s(level, 1);
    s.m().lvlCompBtn();
    s.scene.Frames(1);
    EXPECT_EQ(engine::Prefs::GetInt(keys::Score), 200) << level;
    EXPECT_EQ(s.m().scoretxt->text, "authored label") << level;
    EXPECT_EQ(s.m().userscore, 200) << level;
    EXPECT_FALSE(engine::Prefs::HasKey(keys::Numbered(keys::Level, level))) << level;
    EXPECT_TRUE(s.scene.Active("LevelCompletePanel")) << level;
  }
}

}  // namespace
}  // namespace level_test
