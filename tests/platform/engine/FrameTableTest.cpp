// The engine's frame table, row by row: what one Engine::Step does and in which order.
#include <gtest/gtest.h>

#include "support/Recorder.h"

using engine::Engine;
using engine::GameObject;
using testing_support::EngineHarness;
using testing_support::Events;
using testing_support::Recorder;

namespace {

// Records the engine-wide hooks in the same event list the components write to, so that one
// comparison covers their order. std::to_string prints six decimals, hence "0.020000" in the
// expected text.
class Probe : public engine::System {
 public:
  void FixedStep(double dt) override { Events().push_back("System.FixedStep " + std::to_string(dt)); }
  void Render() override { Events().push_back("System.Render"); }
};

class Everything : public engine::Component {
  ENGINE_COMPONENT(Everything)
 public:
  void Start() override {
    Events().push_back("Start");
    // A delay of 0 does not mean at once: the call comes after this frame's Update and before
    // LateUpdate.
    Invoke(&Everything::Called, 0.0);
    // The sequence runs up to its first co_await inside this call, so "Sequence begins" is logged
    // before the first FixedUpdate.
    StartSequence(Waits());
  }
  void FixedUpdate() override { Events().push_back("FixedUpdate"); }
  void Update() override {
    Events().push_back("Update");
    if (!destroyed_) {
      destroyed_ = true;
      engine::Destroy(&gameObject());
      // The object has to remain alive for the rest of the frame, which is why Invoke and
      // LateUpdate still appear before OnDestroy.
      Events().push_back(gameObject().alive() ? "still alive after Destroy" : "gone at once");
    }
  }
  void LateUpdate() override { Events().push_back("LateUpdate"); }
  void OnDestroy() override { Events().push_back("OnDestroy"); }
  void Called() { Events().push_back("Invoke"); }
  engine::Sequence Waits() {
    Events().push_back("Sequence begins");
    co_await engine::NextFrame{};
    Events().push_back("Sequence resumes");
  }

 private:
  bool destroyed_ = false;
};

TEST(FrameTable, OneFrameRunsItsStepsInOrder) {
  // Declared before the harness so that it outlives the engine, which is given only a pointer to
  // it. The test also removes it again at the end.
  Probe probe;
  EngineHarness h([](Engine& e) { e.CreateObject("Thing")->AddComponent<Everything>(); });
  h.engine.AddSystem(&probe);
  // A frame that starts the component and runs exactly one fixed step.
  h.engine.Step(0.02);
  const std::vector<std::string> first = Events();
  EXPECT_EQ(first, (std::vector<std::string>{
                       "Start", "Sequence begins", "FixedUpdate", "System.FixedStep 0.020000",
                       "Update", "still alive after Destroy", "Invoke", "LateUpdate",
                       "System.Render", "OnDestroy"}));
  Events().clear();
  h.engine.Step(0.02);
  // The object went at the end of the first frame: its sequence never resumes.
  EXPECT_EQ(Events(), (std::vector<std::string>{"System.FixedStep 0.020000", "System.Render"}));
  h.engine.RemoveSystem(&probe);
}

TEST(FrameTable, ClockScalesAndKeepsUnscaledTime) {
  EngineHarness h;
  Engine& e = h.engine;
  // The game clock adds 0.1, then 0.1 * 0.5 = 0.05, then 0, which makes 0.15. The unscaled clock
  // adds 0.1 three times and reaches 0.3.
  e.Step(0.1);
  EXPECT_DOUBLE_EQ(e.deltaTime(), 0.1);
  e.SetTimeScale(0.5);
  e.Step(0.1);
  EXPECT_DOUBLE_EQ(e.deltaTime(), 0.05);
  EXPECT_DOUBLE_EQ(e.time(), 0.15);
  e.SetTimeScale(0);
  e.Step(0.1);
  EXPECT_DOUBLE_EQ(e.deltaTime(), 0.0);
  EXPECT_DOUBLE_EQ(e.time(), 0.15);
  EXPECT_DOUBLE_EQ(e.unscaledTime(), 0.3);
  EXPECT_DOUBLE_EQ(e.unscaledDeltaTime(), 0.1);
  EXPECT_EQ(e.frameCount(), 3);
  e.SetTimeScale(-2);  // a negative speed is a pause, never time running back
  EXPECT_EQ(e.timeScale(), 0);
}

TEST(FrameTable, TheTickCountFollowsItsBaseAndTheFramesOnly) {
  struct Case {
    std::uint32_t base;
    double dt;
    int frames;
    std::uint32_t ticks;
  };
  // Four frames of 0.25 s make 1000 ticks. In the second row three frames sum to 2.93 ms and give
  // 2; rounding each frame by itself would give 0. In the third the sum passes 2^32 and wraps to
  // 204.
  const Case cases[] = {{0, 0.25, 4, 1000},
                        {5000, 0.0009765625, 3, 5002},  // whole milliseconds, rounded down
                        {4294967000u, 0.1, 5, 4294967000u + 500}};  // wraps as a tick count does
  for (const Case& c : cases) {
    // The engine is built by hand here to pass a tick base in its options, so the test must also
    // add a scene and call Begin() before stepping.
    engine::EngineOptions o;
    o.tickBase = c.base;
    Engine e(std::move(o));
    e.AddScene(0, "Main", [](Engine&) {});
    e.Begin();
    e.SetTimeScale(0);  // the game clock's speed does not matter
    for (int i = 0; i < c.frames; ++i) e.Step(c.dt);
    EXPECT_EQ(e.tickCount(), c.ticks) << "base " << c.base;
  }
}

class FixedCounter : public engine::Component {
  ENGINE_COMPONENT(FixedCounter)
 public:
  void FixedUpdate() override {
    ++steps;
    // Inside FixedUpdate the clock must report the fixed step of 0.02, whatever the length of the
    // frame around it.
    seenDelta = engine::Time::deltaTime();
  }
  int steps = 0;
  double seenDelta = 0;
};

// frames holds the real seconds passed to each Step(), before timeScale is applied.
struct FixedCase {
  const char* name;
  double timeScale;
  std::vector<double> frames;
  int expectedSteps;
};

class FixedSteps : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedSteps, CountWholeStepsOfTheScaledClock) {
  const FixedCase& c = GetParam();
  FixedCounter* counter = nullptr;
  EngineHarness h([&](Engine& e) { counter = e.CreateObject("F")->AddComponent<FixedCounter>(); });
  h.engine.SetTimeScale(c.timeScale);
  for (double dt : c.frames) h.engine.Step(dt);
  EXPECT_EQ(counter->steps, c.expectedSteps);
  if (counter->steps > 0) {
    EXPECT_DOUBLE_EQ(counter->seenDelta, 0.02);
  }
}

// Three frames of 0.01 s hold one whole step of 0.02 and leave 0.01 over. A frame of 1 s would
// hold 50 steps but is cut to 16, and the next frame of 0.02 s adds just one, so the rest is
// dropped, not caught up. At half speed each 0.04 s counts as 0.02.
INSTANTIATE_TEST_SUITE_P(
    Rows, FixedSteps,
    ::testing::Values(FixedCase{"one_step_frame", 1, {0.02}, 1},
                      FixedCase{"short_frames_accumulate", 1, {0.01, 0.01, 0.01}, 1},
                      FixedCase{"sixty_hertz_for_a_second", 1, std::vector<double>(60, 1.0 / 60), 50},
                      FixedCase{"long_frame_capped", 1, {1.0}, 16},
                      FixedCase{"cap_drops_the_backlog", 1, {1.0, 0.02}, 17},
                      FixedCase{"half_speed", 0.5, {0.04, 0.04}, 2},
                      FixedCase{"paused", 0, {0.5, 0.5}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Switches another object on from within the start pass, while the engine is still working through
// the components to start.
class Activator : public engine::Component {
  ENGINE_COMPONENT(Activator)
 public:
  engine::Ref<GameObject> other;
  void Start() override {
    Events().push_back("Activator.Start");
    other->SetActive(true);
  }
  ENGINE_FIELDS(other)
};

class Adder : public engine::Component {
  ENGINE_COMPONENT(Adder)
 public:
  void Update() override {
    if (added) return;
    // Set so that later updates add nothing more. The label is given after AddComponent returns,
    // too late for the new recorder's Awake and OnEnable.
    added = true;
    gameObject().AddComponent<Recorder>()->label = "added";
  }
  bool added = false;
};

class Thrower : public engine::Component {
  ENGINE_COMPONENT(Thrower)
 public:
  // Left unset by the test, so using it in Update throws.
  engine::Ref<GameObject> missing;
  void Update() override { missing->SetActive(false); }
  ENGINE_FIELDS(missing)
};

TEST(FrameTable, StartRunsBeforeTheFirstUpdateAndCatchesLateActivation) {
  EngineHarness h([](Engine& e) {
    // Created before A, so by creation order its turn is already past when A's Start switches it
    // on. The pass must still pick it up.
    GameObject* late = e.CreateObject("Late");
    late->AddComponent<Recorder>()->label = "late";
    late->SetActive(false);
    e.CreateObject("A")->AddComponent<Activator>()->other = late;
  });
  h.Frames(1);
  // The object switched on during the start pass starts in that same pass.
  EXPECT_EQ(Events(), (std::vector<std::string>{"Activator.Start", "late.Awake", "late.OnEnable",
                                                "late.Start", "late.Update", "late.LateUpdate"}));
}

TEST(FrameTable, ExecutionOrderThenCreationOrder) {
  EngineHarness h([](Engine& e) {
    e.CreateObject("1")->AddComponent<Recorder>()->label = "first";
    // Created second but expected first: the execution order of a class goes before creation
    // order, which decides among the two plain recorders.
    e.CreateObject("2")->AddComponent<testing_support::EarlyRecorder>();
    e.CreateObject("3")->AddComponent<Recorder>()->label = "second";
  });
  h.Frames(1);
  EXPECT_EQ(testing_support::EventsEndingWith(".Start"),
            (std::vector<std::string>{"early.Start", "first.Start", "second.Start"}));
  EXPECT_EQ(testing_support::EventsEndingWith(".Update"),
            (std::vector<std::string>{"early.Update", "first.Update", "second.Update"}));
}

TEST(FrameTable, ComponentsAddedDuringUpdateStartNextFrame) {
  EngineHarness h([](Engine& e) { e.CreateObject("A")->AddComponent<Adder>(); });
  h.engine.Step(0.01);
  // It awakes at once (before its label is set); it starts and updates from the next frame.
  EXPECT_EQ(Events(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  Events().clear();
  h.engine.Step(0.01);
  EXPECT_EQ(Events(), (std::vector<std::string>{"added.Start", "added.Update", "added.LateUpdate"}));
}

TEST(FrameTable, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
  EngineHarness h([](Engine& e) {
    // Created before the recorder, so the exception comes first and "after.Update" shows that the
    // remaining components still had their turn.
    e.CreateObject("T")->AddComponent<Thrower>();
    e.CreateObject("R")->AddComponent<Recorder>()->label = "after";
  });
  h.Frames(1);
  EXPECT_EQ(testing_support::EventsEndingWith(".Update"), std::vector<std::string>{"after.Update"});
  ASSERT_FALSE(h.log().empty());
  // The message names the class and the callback, followed by the text of the exception.
  EXPECT_NE(h.log().back().find("Thrower.Update failed: empty reference"), std::string::npos)
      << h.log().back();
}

}  // namespace
