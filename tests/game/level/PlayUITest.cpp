// The in-level UI: pause and resume, the steering-mode and light icons, and the navigation buttons.
#include <gtest/gtest.h>

#include "LevelScene.h"
#include "game/menus/LevelSelection.h"
#include "game/state/Keys.h"

namespace level_test {
namespace {

using game::gamemanag;
using game::PlayUI;
namespace keys = game::keys;

// Calls the pause, icon and navigation handlers directly on a level that has a manager and a UI
// but no director, then reads back panels, sprites, static flags and the clock. Each test builds a
// Hud, which stores truck and level before running the first frame, because set-up picks the truck
// from them in that frame. Pausing, icon changes and flags show at once, while a scene load waits
// for the next frame, so tests that load a scene run frames before checking the result.
struct Hud {
  LevelScene scene{{.director = false, .manager = true, .ui = true}};
  explicit Hud(int car = 1, int level = 5) {
    engine::Prefs::SetInt(keys::Car, car);
    engine::Prefs::SetInt(keys::Level, level);
    scene.Frames(1);
  }
  PlayUI& ui() { return *scene.ui; }
  // Returns the sprite the button shows now, so a test can compare it by pointer with the one the
  // scene holds under a name.
  std::shared_ptr<ui::Sprite> Icon(const char* button) {
    return scene.Obj(button).GetComponent<ui::Image>()->sprite;
  }
};

TEST(PlayUISetUp, RunsTheClockClearsNextLevelAndFindsTheActiveTruck) {
  // Truck numbers start at 1 but the objects are numbered from 0, so car 3 is "cars2".
  Hud hud(3);
  EXPECT_EQ(hud.ui().Trucks.get(), &hud.scene.Obj("cars2"));

  // Entering the level again, from a stopped clock and a raised request.
  PlayUI::nextLevel = 1;
  engine::Time::SetTimeScale(0);
  engine::Scenes::Load("Testing");
  // One frame is enough to carry out the load and run the new UI's set-up, which resets both
  // values.
  hud.scene.Frames(1);
  EXPECT_EQ(PlayUI::nextLevel, 0);
  EXPECT_EQ(engine::Time::timeScale(), 1.0);
}

TEST(Pause, StopsTheClockAndResumeLeavesTheWheelOff) {
  Hud hud;
  // Switched on by hand so that the pause has something to switch off.
  hud.scene.Controller(0).steeringWheel = true;
  hud.ui().OnPauseClick();
  EXPECT_TRUE(hud.scene.Active("pausePanel"));
  EXPECT_FALSE(hud.scene.Controller(0).steeringWheel);
  EXPECT_EQ(engine::Time::timeScale(), 0.0);
  const double before = engine::Time::time();
  hud.scene.Frames(30);
  EXPECT_EQ(engine::Time::time(), before) << "the game clock stands still while paused";

  hud.ui().OnResumeClick();
  EXPECT_FALSE(hud.scene.Active("pausePanel"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0);
  hud.scene.Frames(5);
  EXPECT_GT(engine::Time::time(), before);
  EXPECT_FALSE(hud.scene.Controller(0).steeringWheel);
}

// The counter j starts at 0 and goes 1, 2, 0; presses four and five prove the wrap and leave the
// Touch icon up for the check below.
TEST(IconCycle, ShowsTiltTouchSteerInTurn) {
  Hud hud;
  const std::pair<const char*, int> presses[] = {
      {"Tilt", 1}, {"Touch", 2}, {"Steer", 0}, {"Tilt", 1}, {"Touch", 2}};
  for (auto [icon, after] : presses) {
    hud.ui().OnTitlSteertouchClick();
    EXPECT_EQ(hud.Icon("TiltSteerTouch"), hud.scene.Sprite(icon));
    EXPECT_EQ(hud.ui().j, after);
  }
  // Outside 0 to 2 a press changes neither the counter nor the icon, which is still Touch from the
  // fifth press.
  hud.ui().j = 4;
  hud.ui().OnTitlSteertouchClick();
  EXPECT_EQ(hud.ui().j, 4);
  EXPECT_EQ(hud.Icon("TiltSteerTouch"), hud.scene.Sprite("Touch"));
}

TEST(IconCycle, AButtonRunningBothCyclesShowsTheIconOfItsNextMode) {
  Hud hud;
  auto& button = *hud.scene.Obj("TiltSteerTouch").GetComponent<ui::Button>();
  // Two separate counters run here, the manager's steering and the UI's j. Both start at 0 and
  // move one step per click, so the first click turns the wheel on while the icon already shows
  // Tilt, the mode of the second click.
  button.AddListener(*hud.scene.manager, "SteeringControl");
  button.AddListener(hud.ui(), "OnTitlSteertouchClick");
  const std::pair<std::pair<bool, bool>, const char*> presses[] = {{{true, false}, "Tilt"},
                                                                   {{false, true}, "Touch"},
                                                                   {{false, false}, "Steer"},
                                                                   {{true, false}, "Tilt"}};
  for (const auto& [switches, icon] : presses) {
    button.Click();
    EXPECT_EQ(hud.scene.Switches(0), switches) << icon;
    EXPECT_EQ(hud.Icon("TiltSteerTouch"), hud.scene.Sprite(icon));
  }
  EXPECT_EQ(engine::Prefs::GetInt(keys::Steering), 1);
}

TEST(LightIcon, TogglesBetweenTheOffAndOnIcons) {
  Hud hud;
  // The light counts as on at the start, so the first click turns it off.
  const std::pair<const char*, bool> presses[] = {{"b", false}, {"a", true}, {"b", false}};
  for (auto [icon, on] : presses) {
    hud.ui().onLightBtnClick();
    EXPECT_EQ(hud.Icon("lightBtn"), hud.scene.Sprite(icon));
    EXPECT_EQ(hud.ui().isLightOn, on);
  }
}

TEST(Navigation, EachButtonLoadsItsSceneAfterTheFrame) {
  struct Case {
    void (PlayUI::*handler)();
    const char* scene;
    int restart;
    bool nextLevelClick;
  };
  const Case cases[] = {
      {&PlayUI::onHomeBtnClick, "Loading", 0, false},
      {&PlayUI::onrply, "LevelSelection", 1, false},
      {&PlayUI::onNextBtnClick, "LevelSelection", 0, true},
  };
  for (const Case& c : cases) {
    // Built anew for each case, since the previous handler has left the level; the restart of 1
    // from the replay case must not show in the next one.
    Hud hud;
    (hud.ui().*c.handler)();
    EXPECT_EQ(hud.scene.engine.activeSceneName(), "Testing");
    EXPECT_EQ(game::LevelSelection::restart, c.restart) << c.scene;
    EXPECT_EQ(PlayUI::IsNextLevelButtonClick, c.nextLevelClick) << c.scene;
    hud.scene.Frames(1);
    EXPECT_EQ(hud.scene.engine.activeSceneName(), c.scene);
  }
}

TEST(Navigation, ReplayAfterCompletionStepsTheSavedLevelBackForTwoToThirty) {
  const std::pair<int, int> levels[] = {{1, 1},   {2, 1},   {7, 6}, {17, 16},
                                        {30, 29}, {31, 31}, {0, 0}};
  // Both ends are covered: 2 becomes 1 and 30 becomes 29, while 1, 31 and 0 stay as stored.
  for (auto [before, after] : levels) {
    Hud hud(1, before);
    hud.ui().OnLevelCompleteReplay();
    EXPECT_EQ(engine::Prefs::GetInt(keys::Level), after) << before;
    hud.scene.Frames(2);
    EXPECT_EQ(hud.scene.engine.activeSceneName(), "Testing");
    EXPECT_EQ(hud.scene.manager->getLevel, after) << "the reloaded level reads the stored value";
  }
}

}  // namespace
}  // namespace level_test
