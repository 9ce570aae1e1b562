// Every transition between the six scenes, played through the game's own build.
#include <gtest/gtest.h>

#include <functional>

#include "GameRun.h"
#include "game/level/PlayUI.h"
#include "game/level/gamemanag.h"
#include "game/menus/LevelSelection.h"
#include "game/state/Keys.h"

namespace content {
namespace {

using testing_flow::GameRun;
using testing_flow::kFrame;

TEST(FlowTransitions, LaunchReachesTheMainMenuAfterSevenSeconds) {
  GameRun run;
  // The 10 is only a cap on the wait. A scene that never comes leaves the result empty, which has
  // to be ruled out before it is dereferenced.
  const auto seconds = run.SecondsUntil("LevelScene", 10);
  ASSERT_TRUE(seconds);
  EXPECT_NEAR(*seconds, 7.0, 2 * kFrame);
}

// A button press in a scene that leads straight to another scene.
struct PressRow {
  const char* from;
  std::vector<const char*> presses;  // the last one leaves the scene
  const char* to;
};

TEST(FlowTransitions, EachMenuButtonLoadsItsScene) {
  const PressRow rows[] = {
      {"LevelScene", {"PlayButton"}, "Garage"},
      {"LevelScene", {"ColorsButton", "ColorsNextButton"}, "LevelSelection"},
      {"Garage", {"NextButton"}, "LevelSelection"},
      {"Garage", {"SelectButton"}, "LevelSelection"},
      {"Garage", {"BackButton"}, "LevelScene"},
      {"LevelSelection", {"BackButton"}, "Garage"},
  };
  for (const PressRow& r : rows) {
    // A new run for each row keeps the settings and scene state left by one row out of the next.
    GameRun run;
    run.Open(r.from);
    SCOPED_TRACE(std::string(r.from) + " > " + r.presses.back());
    for (const char* name : r.presses) EXPECT_TRUE(run.Press(name)) << name;
    // A press only requests the load, so the new scene is looked for after one more frame.
    EXPECT_EQ(run.SceneAfterFrame(), r.to);
  }
}

TEST(FlowTransitions, YesInTheQuitDialogQuitsTheApp) {
  GameRun run;
  run.Open("LevelScene");
  EXPECT_TRUE(run.Press("ExitButton"));
  EXPECT_TRUE(run.Press("NoButton"));
  EXPECT_FALSE(run.app().quitRequested());
  EXPECT_EQ(engine::GameObject::Find("QuitPanel"), nullptr) << "no hides the dialog";
  EXPECT_TRUE(run.Press("ExitButton"));
  EXPECT_TRUE(run.Press("YesButton"));
  EXPECT_TRUE(run.app().quitRequested());
}

TEST(FlowTransitions, AnUnlockedLevelButtonLoadsTheLevelTwoSecondsLater) {
  GameRun run;
  run.Open("LevelSelection");
  EXPECT_TRUE(run.Press("ForestButton"));
  EXPECT_FALSE(run.Press("Level12Button")) << "locked on a fresh install";
  // Level 11 marked with 1 is what unlocks level 12. The scene is opened again after the write, so
  // it starts up with the new value.
  engine::Prefs::SetInt("Level11", 1);
  run.Open("LevelSelection");
  EXPECT_TRUE(run.Press("ForestButton"));
  EXPECT_TRUE(run.Press("Level12Button"));
  // The chosen level is stored at the press, ahead of the two seconds before the level loads.
  EXPECT_EQ(engine::Prefs::GetInt(game::keys::Level), 12);
  const auto seconds = run.SecondsUntil("Testing", 5);
  ASSERT_TRUE(seconds);
  EXPECT_NEAR(*seconds, 2.0, 2 * kFrame);
}

TEST(FlowTransitions, AReplayEntryOfLevelSelectionGoesOnToTheLevel) {
  GameRun run;
  engine::Prefs::SetInt(game::keys::Level, 4);
  // This flag makes the screen go on to the stored level by itself, with no button pressed.
  game::LevelSelection::restart = 1;
  // The scene is entered with the clock stopped, as after a pause, and the two seconds must pass
  // all the same.
  run.engine.SetTimeScale(0);
  run.Open("LevelSelection");
  const auto seconds = run.SecondsUntil("Testing", 5);
  ASSERT_TRUE(seconds);
  EXPECT_NEAR(*seconds, 2.0, 2 * kFrame);
  EXPECT_EQ(engine::Prefs::GetInt(game::keys::Level), 4);
}

TEST(FlowTransitions, GoingHomeFromALevelPassesTheLoadingSceneForFiveSeconds) {
  GameRun run;
  run.engine.SetTimeScale(0);  // home from the pause panel
  run.Open("Loading");
  const auto seconds = run.SecondsUntil("LevelScene", 10);
  ASSERT_TRUE(seconds);
  EXPECT_NEAR(*seconds, 5.0, 3 * kFrame);
}

// The level scene's own buttons, on their components in the level scene.
TEST(FlowTransitions, TheLevelScenesButtonsLoadTheirScenes) {
  struct Row {
    const char* what;
    std::function<void(engine::GameObject&)> press;
    const char* to;
  };
  // Each row adds the component to a bare object and calls the handler directly, before a frame
  // has run, so these handlers must work without anything else of the level's UI.
  const Row rows[] = {
      {"gamemanag.BackToGArage",
       [](engine::GameObject& g) { g.AddComponent<game::gamemanag>()->BackToGArage(); }, "Garage"},
      {"gamemanag.HomeBtn",
       [](engine::GameObject& g) { g.AddComponent<game::gamemanag>()->HomeBtn(); }, "Loading"},
      {"PlayUI.onHomeBtnClick",
       [](engine::GameObject& g) { g.AddComponent<game::PlayUI>()->onHomeBtnClick(); }, "Loading"},
      {"PlayUI.onrply", [](engine::GameObject& g) { g.AddComponent<game::PlayUI>()->onrply(); },
       "LevelSelection"},
      {"PlayUI.onNextBtnClick",
       [](engine::GameObject& g) { g.AddComponent<game::PlayUI>()->onNextBtnClick(); },
       "LevelSelection"},
      {"PlayUI.OnLevelCompleteReplay",
       [](engine::GameObject& g) { g.AddComponent<game::PlayUI>()->OnLevelCompleteReplay(); },
       "Testing"},
  };
  for (const Row& r : rows) {
    GameRun run;
    run.Open("Testing");
    engine::GameObject* holder = run.engine.CreateObject("LevelUI");
    r.press(*holder);
    // The handler must have requested the load by the time it returns; the step that follows
    // carries it out.
    EXPECT_TRUE(run.engine.loadPending()) << r.what;
    run.engine.Step(kFrame);
    EXPECT_EQ(run.engine.activeSceneName(), r.to) << r.what;
  }
}

TEST(FlowTransitions, ReplayFromThePauseMenuReloadsTheSameLevelThroughLevelSelection) {
  GameRun run;
  engine::Prefs::SetInt(game::keys::Level, 9);
  run.Open("Testing");
  run.engine.SetTimeScale(0);
  run.engine.CreateObject("LevelUI")->AddComponent<game::PlayUI>()->onrply();
  // Set again after onrply, so that LevelSelection is entered with a stopped clock whatever the
  // handler did to it.
  run.engine.SetTimeScale(0);  // the pause panel keeps the clock stopped
  EXPECT_EQ(run.SceneAfterFrame(), "LevelSelection");
  // The frame before loaded the scene; this one lets it run once, so the panel has had its chance
  // to show. The wait is timed from here, hence the wider tolerance of three frames.
  run.engine.Step(kFrame);  // the screen's first frame
  EXPECT_NE(engine::GameObject::Find("LoadingScreen"), nullptr)
      << "the loading panel shows at once";
  const auto seconds = run.SecondsUntil("Testing", 5);
  ASSERT_TRUE(seconds);
  EXPECT_NEAR(*seconds, 2.0, 3 * kFrame);
  EXPECT_EQ(engine::Prefs::GetInt(game::keys::Level), 9);
}

TEST(FlowTransitions, TheNextLevelButtonLandsOnLevelSelectionWithTheNextLevelOpen) {
  GameRun run;
  // A finished level 7 is what opens Level8Button. Unlike a replay, this entry must stay on the
  // screen, so that MudButton and then the level can be pressed.
  engine::Prefs::SetInt("Level7", 1);
  run.Open("Testing");
  run.engine.CreateObject("LevelUI")->AddComponent<game::PlayUI>()->onNextBtnClick();
  EXPECT_EQ(run.SceneAfterFrame(), "LevelSelection");
  run.engine.Step(kFrame);
  EXPECT_TRUE(run.Press("MudButton"));
  EXPECT_TRUE(run.Press("Level8Button"));
}

}  // namespace
}  // namespace content
