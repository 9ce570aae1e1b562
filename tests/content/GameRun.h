#pragma once
// A headless run of the game's own scene build, played through its buttons.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "content/SceneRegistry.h"
#include "game/state/Keys.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

namespace content::testing_flow {

inline constexpr double kFrame = 1.0 / 60;

struct GameRun {
  engine::Engine engine;
  GameRun() {
    // Offline and not a first run, so that the advert wrappers and the
    // registration upload of the start-up scene, with no server here, stay quiet.
    app().networkUp = false;
    engine.prefs().SetInt(game::keys::FirstTime, 1);
    // The garage stores the chosen truck every time it opens; a level needs one.
    engine.prefs().SetInt(game::keys::Car, 1);
    RegisterScenes(engine);
    engine.Begin();
  }
  // Loads scene and runs its first frame.
  void Open(std::string_view scene) {
    engine.LoadScene(scene);
    engine.Step(kFrame);
    engine.Step(kFrame);
  }
  // Presses the button on the active object of that name, as a player would.
  bool Press(std::string_view name) {
    engine::GameObject* g = engine::GameObject::Find(name);
    if (!g) {
      ADD_FAILURE() << "no active object \"" << name << "\" in " << engine.activeSceneName();
      return false;
    }
    ui::Button* b = g->GetComponent<ui::Button>();
    if (!b) {
      ADD_FAILURE() << "\"" << name << "\" is not a button";
      return false;
    }
    return b->Press();
  }
  std::string SceneAfterFrame() {
    engine.Step(kFrame);
    return engine.activeSceneName();
  }
  // Real seconds until scene is active; none within limit.
  std::optional<double> SecondsUntil(std::string_view scene, double limit) {
    const double start = engine.unscaledTime();
    while (engine.activeSceneName() != scene) {
      if (engine.unscaledTime() - start > limit) return std::nullopt;
      engine.Step(kFrame);
    }
    return engine.unscaledTime() - start;
  }
  engine::TestApp& app() { return static_cast<engine::TestApp&>(engine.app()); }
};

}  // namespace content::testing_flow
