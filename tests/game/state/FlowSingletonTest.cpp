// The two single-instance patterns: the generic Singleton base and Levels.
#include <gtest/gtest.h>

#include "game/state/Levels.h"
#include "game/state/Singleton.h"
#include "platform/engine/Engine.h"

namespace game {
namespace {

// A service class on the base's own creation hook.
class FlowService : public Singleton<FlowService> {
  // There is no Awake here, so the base's own runs. The tests below count on it to register the
  // first object and to remove the object of a second.
  ENGINE_COMPONENT(FlowService)
};

// A service class that replaces the hook with an empty one, as APIManager does.
class QuietService : public Singleton<QuietService> {
  ENGINE_COMPONENT(QuietService)
 public:
  // With nothing done on waking, an object placed in a scene stays unregistered until the first
  // Instance() call searches for it.
  void Awake() override {}
};

// Begin opens the only scene and runs build, so pointers that a build lambda fills are set once
// the constructor returns. They must be declared before the run. Without a build the scene is
// empty.
struct FlowRun {
  engine::Engine engine;
  explicit FlowRun(std::function<void(engine::Engine&)> build = {}) {
    engine.AddScene(0, "Startup", std::move(build));
    engine.Begin();
  }
};

TEST(FlowSingleton, InstanceMakesAnObjectNamedAfterTheClassWhenThereIsNone) {
  FlowRun run;
  FlowService& made = FlowService::Instance();
  EXPECT_EQ(made.gameObject().name, "FlowService");
  EXPECT_EQ(&FlowService::Instance(), &made);
  EXPECT_EQ(run.engine.FindObjectsOfType<FlowService>().size(), 1u);
}

TEST(FlowSingleton, InstanceFindsALiveObjectOfTheLoadedScenes) {
  QuietService* placed = nullptr;
  FlowRun run(
      [&](engine::Engine& e) { placed = e.CreateObject("Placed")->AddComponent<QuietService>(); });
  // This has to be checked before Instance() is called, because that call finds the placed object
  // and registers it.
  EXPECT_FALSE(QuietService::instance.value()) << "an empty hook registers nothing";
  EXPECT_EQ(&QuietService::Instance(), placed);
  EXPECT_EQ(QuietService::instance.value(), placed);
  EXPECT_EQ(run.engine.FindObjectsOfType<QuietService>().size(), 1u);
}

TEST(FlowSingleton, ASecondObjectRemovesItselfAtTheEndOfTheFrame) {
  FlowService* first = nullptr;
  FlowRun run(
      [&](engine::Engine& e) { first = e.CreateObject("First")->AddComponent<FlowService>(); });
  engine::GameObject* second = run.engine.CreateObject("Second");
  // The Ref turns false once its object is gone, whereas the plain pointer would dangle, so second
  // must not be used after the step.
  engine::Ref<engine::GameObject> secondRef(second);
  second->AddComponent<FlowService>();
  EXPECT_TRUE(secondRef) << "destroyed at the end of the frame, not at once";
  run.engine.Step(1.0 / 60);
  EXPECT_FALSE(secondRef);
  // The newcomer gives way: the registered instance is still the first, even though the second
  // woke later.
  EXPECT_EQ(FlowService::instance.value(), first);
  EXPECT_EQ(&FlowService::Instance(), first);
}

TEST(FlowSingleton, AnObjectMadeByInstanceDuringASceneBuildStays) {
  FlowRun run([](engine::Engine&) { FlowService::Instance(); });
  // Removal waits for the end of a frame, so a step is needed to show that the object did not take
  // itself for a duplicate.
  run.engine.Step(1.0 / 60);
  ASSERT_TRUE(FlowService::instance.value());
  EXPECT_EQ(FlowService::instance.value()->gameObject().name, "FlowService");
}

TEST(FlowSingleton, TheRegisteredInstanceEndsWithItsObject) {
  FlowRun run;
  engine::GameObject* firstObject = &FlowService::Instance().gameObject();
  run.engine.Destroy(firstObject);
  // Destroy only marks the object; the step carries it out, and after that the registered instance
  // reads as empty.
  run.engine.Step(1.0 / 60);
  EXPECT_FALSE(FlowService::instance.value());
  EXPECT_TRUE(FlowService::Instance().alive()) << "a new one is made";
}

TEST(FlowLevels, InstanceMakesLevelsManagerOnce) {
  FlowRun run;
  Levels& made = Levels::Instance();
  // Levels gives its object a fixed name of its own, where the Singleton base uses the class name.
  EXPECT_EQ(made.gameObject().name, "LevelsManager");
  EXPECT_EQ(&Levels::Instance(), &made);
  EXPECT_EQ(run.engine.FindObjectsOfType<Levels>().size(), 1u);
}

TEST(FlowLevels, ASecondLevelsRemovesItsObjectAtOnce) {
  Levels* first = nullptr;
  FlowRun run([&](engine::Engine& e) { first = e.CreateObject("First")->AddComponent<Levels>(); });
  EXPECT_EQ(Levels::instance.value(), first);
  engine::GameObject* second = run.engine.CreateObject("Second");
  engine::Ref<engine::GameObject> secondRef(second);
  second->AddComponent<Levels>();
  // No step comes before this check: the object is already gone when AddComponent returns, so
  // neither second nor the returned component may be used from here on.
  EXPECT_FALSE(secondRef) << "removed immediately";
  EXPECT_EQ(Levels::instance.value(), first);
  EXPECT_EQ(&Levels::Instance(), first);
}

TEST(FlowLevels, AnObjectMadeByInstanceDuringASceneBuildStays) {
  FlowRun run([](engine::Engine&) { Levels::Instance(); });
  // Levels removes duplicates at once, so no frame has to pass before this check, unlike in the
  // Singleton test.
  ASSERT_TRUE(Levels::instance.value());
  EXPECT_EQ(Levels::instance.value()->gameObject().name, "LevelsManager");
}

}  // namespace
}  // namespace game
