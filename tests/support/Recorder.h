#pragma once
// A component that writes down every engine step it receives, for tests of the
// engine's frame table.
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace testing_support {

inline std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

class Recorder : public engine::Component {
  ENGINE_COMPONENT(Recorder)
 public:
  std::string label = "r";
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const std::string& what) { Events().push_back(label + "." + what); }
  ENGINE_FIELDS(label)
};

// The same steps, at an execution order that runs before the default.
class EarlyRecorder : public engine::Component {
  ENGINE_COMPONENT(EarlyRecorder)
  ENGINE_ORDER(-100)
 public:
  std::string label = "early";
  void Start() override { Events().push_back(label + ".Start"); }
  void Update() override { Events().push_back(label + ".Update"); }
};

// Events of the given kind only, in order.
inline std::vector<std::string> EventsEndingWith(const std::string& suffix) {
  std::vector<std::string> out;
  for (auto& e : Events())
    if (e.size() >= suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(e);
  return out;
}

// A headless engine with in-memory services; one scene at index 0 built by the test.
struct EngineHarness {
  engine::Engine engine;
  explicit EngineHarness(std::function<void(engine::Engine&)> build = {}) {
    Events().clear();
    engine.AddScene(0, "Main", build ? build : [](engine::Engine&) {});
    engine.Begin();
  }
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) engine.Step(dt);
  }
  // Runs frames of dt until the game clock has moved by seconds.
  void GameSeconds(double seconds, double dt = 1.0 / 60) {
    const double end = engine.time() + seconds - 1e-9;
    while (engine.time() < end) engine.Step(dt);
  }
  const std::vector<std::string>& log() const {
    return const_cast<engine::Engine&>(engine).log().lines();
  }
};

}  // namespace testing_support
