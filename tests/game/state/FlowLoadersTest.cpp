// The two timed loaders on the game clock: the start-up scene hands over to the
// main menu after 7 seconds, the loading scene after 5, whatever the clock's
// speed when the scene was entered.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/state/AdsInitialization.h"
#include "game/state/LoadingClock.h"
#include "game/state/SceneNames.h"
#include "game/state/loadingToMain.h"
#include "platform/engine/Engine.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr std::string_view kBareLoading = "BareLoading";

// A build with the flow's own scenes; the menus are empty stand-ins. Without
// the start-up loader, the start-up scene is empty too.
struct FlowBuild {
  engine::Engine engine;
  explicit FlowBuild(bool startupLoader = true) {
    engine.AddScene(0, std::string(scenes::Startup), [startupLoader](engine::Engine& e) {
      if (startupLoader) e.CreateObject("AdsInitialization")->AddComponent<AdsInitialization>();
    });
    engine.AddScene(1, std::string(scenes::LevelScene), {});
    engine.AddScene(2, std::string(scenes::Testing), {});
    engine.AddScene(3, std::string(scenes::Loading), [](engine::Engine& e) {
      engine::GameObject* g = e.CreateObject("Loading");
      g->AddComponent<LoadingClock>();
      g->AddComponent<loadingToMain>();
    });
    // loadingToMain without the clock component beside it.
    engine.AddScene(4, std::string(kBareLoading), [](engine::Engine& e) {
      e.CreateObject("Loading")->AddComponent<loadingToMain>();
    });
  }
  // Real seconds from now until scene is active; none within limit seconds.
  std::optional<double> SecondsUntil(std::string_view scene, double limit) {
    const double start = engine.unscaledTime();
    while (engine.activeSceneName() != scene) {
      if (engine.unscaledTime() - start > limit) return std::nullopt;
      engine.Step(kFrame);
    }
    return engine.unscaledTime() - start;
  }
  // Starts the run, then goes to scene with the game clock at speed.
  void Enter(std::string_view scene, double speed) {
    engine.Begin();
    engine.SetTimeScale(speed);
    engine.LoadScene(scene);
    engine.Step(kFrame);
    ASSERT_EQ(engine.activeSceneName(), scene);
  }
};

TEST(FlowStartup, TheMainMenuFollowsSevenSecondsOfGameClockAfterLaunch) {
  struct Case {
    const char* what;
    double clockAtLaunch;
    bool network;
  };
  const Case cases[] = {
      {"normal launch", 1, true},
      {"clock left stopped", 0, true},
      {"no network at all", 1, false},
  };
  for (const Case& c : cases) {
    FlowBuild b;
    static_cast<engine::TestApp&>(b.engine.app()).networkUp = c.network;
    b.engine.SetTimeScale(c.clockAtLaunch);
    b.engine.Begin();
    const auto seconds = b.SecondsUntil(scenes::LevelScene, 10);
    ASSERT_TRUE(seconds) << c.what;
    EXPECT_NEAR(*seconds, 7.0, 2 * kFrame) << c.what;
    EXPECT_EQ(b.engine.timeScale(), 1) << c.what;
  }
}

TEST(FlowStartup, TheWaitCountsGameTimeNotFrames) {
  FlowBuild b;
  b.engine.Begin();
  for (int i = 0; i < 69; ++i) b.engine.Step(0.1);
  EXPECT_EQ(b.engine.activeSceneName(), scenes::Startup) << "6.9 seconds in";
  b.engine.Step(0.1);
  b.engine.Step(0.1);
  EXPECT_EQ(b.engine.activeSceneName(), scenes::LevelScene);
}

TEST(FlowLoading, TheMainMenuFollowsFiveSecondsAfterTheLoadingSceneOpens) {
  // Pause, fail and level-complete panels all stop the clock before going home.
  for (double speed : {0.0, 0.5, 1.0}) {
    FlowBuild b(false);
    b.Enter(scenes::Loading, speed);
    EXPECT_EQ(b.engine.timeScale(), 1) << "entered at speed " << speed;
    const auto seconds = b.SecondsUntil(scenes::LevelScene, 10);
    ASSERT_TRUE(seconds) << "entered at speed " << speed;
    EXPECT_NEAR(*seconds, 5.0, 2 * kFrame) << "entered at speed " << speed;
    EXPECT_EQ(b.engine.activeSceneIndex(), scenes::kMainMenuIndex);
  }
}

TEST(FlowLoading, loadingToMainLeavesTheClockAsItFindsIt) {
  {
    FlowBuild stopped(false);
    stopped.Enter(kBareLoading, 0);
    EXPECT_FALSE(stopped.SecondsUntil(scenes::LevelScene, 10)) << "a stopped clock never counts";
    EXPECT_EQ(stopped.engine.timeScale(), 0);
  }
  FlowBuild half(false);
  half.Enter(kBareLoading, 0.5);
  const auto seconds = half.SecondsUntil(scenes::LevelScene, 20);
  ASSERT_TRUE(seconds);
  EXPECT_NEAR(*seconds, 10.0, 4 * kFrame) << "5 seconds of a clock at half speed";
}

}  // namespace
}  // namespace game
