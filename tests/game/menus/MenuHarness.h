#pragma once
// A headless run with the six scenes of the build: the one under test is built
// by the test, the others are empty stand-ins, so that loads can be checked.
#include <functional>
#include <string>
#include <string_view>

#include "game/state/SceneNames.h"
#include "platform/engine/Engine.h"

namespace game::testing_menus {

inline constexpr double kFrame = 1.0 / 60;

struct MenuHarness {
  engine::Engine engine;

  // Registers the build with scene built by build, starts the run and opens it
  // (built and awake; its components start with the next frame). A missing
  // scene is left out of the build, so that a load of it is refused (and logged
  // at the moment it is requested).
  MenuHarness(std::string_view scene, std::function<void(engine::Engine&)> build,
              std::string_view missing = {}) {
    const std::string_view order[] = {scenes::Startup,        scenes::LevelScene, scenes::Garage,
                                      scenes::LevelSelection, scenes::Testing,    scenes::Loading};
    int index = 0;
    for (std::string_view name : order) {
      if (name == missing) {
        ++index;
        continue;
      }
      engine.AddScene(index++, std::string(name),
                      name == scene ? build : std::function<void(engine::Engine&)>());
    }
    engine.Begin();
    Open(scene);
  }
  // Loads scene by name and applies the load.
  void Open(std::string_view scene) {
    engine.LoadScene(scene);
    engine.Step(kFrame);
  }
  void Frames(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) engine.Step(dt);
  }
  // Steps until the game clock has moved on by seconds.
  void GameSeconds(double seconds) {
    const double end = engine.time() + seconds - 1e-9;
    while (engine.time() < end) engine.Step(kFrame);
  }
  // The scene a handler asked for takes over at the end of the frame.
  std::string SceneAfterFrame() {
    engine.Step(kFrame);
    return engine.activeSceneName();
  }
  engine::TestApp& app() { return static_cast<engine::TestApp&>(engine.app()); }
  const std::vector<std::string>& log() { return engine.log().lines(); }
};

}  // namespace game::testing_menus
