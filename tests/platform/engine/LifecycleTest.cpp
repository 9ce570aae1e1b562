// Activation, enabling and destruction: when each lifecycle step runs.
#include <gtest/gtest.h>

#include "support/Recorder.h"

using engine::Engine;
using engine::GameObject;
using testing_support::EngineHarness;
using testing_support::Events;
using testing_support::Recorder;
using Steps = std::vector<std::string>;

namespace {

// Plain pointers that do not notice destruction; tests that destroy something check through Ref or
// a new lookup instead.
struct Scene {
  GameObject* parent = nullptr;
  GameObject* child = nullptr;
  Recorder* rec = nullptr;
};

// A parent with a recorded child, the child built inactive or not.
Scene Build(Engine& e, bool childActive) {
  Scene s;
  s.parent = e.CreateObject("Parent");
  s.child = e.CreateObject("Child", &s.parent->transform());
  s.rec = s.child->AddComponent<Recorder>();
  // The recorder is added while the child is still active. In a scene builder this logs nothing,
  // since awaking waits for the end of the build; in a running engine it would awake inside
  // AddComponent.
  s.child->SetActive(childActive);
  return s;
}

TEST(Lifecycle, SceneObjectsAwakeAfterTheWholeSceneIsBuilt) {
  bool awokeDuringBuild = false;
  EngineHarness h([&](Engine& e) {
    Build(e, true);
    // Sampled inside the builder, the one place where an awake that came too early would show.
    awokeDuringBuild = !Events().empty();
  });
  EXPECT_FALSE(awokeDuringBuild);
  EXPECT_EQ(Events(), (Steps{"r.Awake", "r.OnEnable"}));
}

TEST(Lifecycle, BuiltInactiveAwakesWhenFirstActivated) {
  Scene s;
  EngineHarness h([&](Engine& e) { s = Build(e, false); });
  h.Frames(2);
  EXPECT_TRUE(Events().empty());
  // Awake and OnEnable run within this call, while Start waits for the next step.
  s.child->SetActive(true);
  EXPECT_EQ(Events(), (Steps{"r.Awake", "r.OnEnable"}));
  Events().clear();
  h.engine.Step(0.01);
  EXPECT_EQ(Events(), (Steps{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST(Lifecycle, ParentDeactivationDisablesAndReactivationEnablesWithoutSecondAwakeOrStart) {
  Scene s;
  EngineHarness h([&](Engine& e) { s = Build(e, true); });
  h.engine.Step(0.01);
  Events().clear();
  // Switching the parent off changes activeInHierarchy of the child but not its own activeSelf, so
  // switching the parent on again brings the child back. The step in between logs nothing, and the
  // return logs OnEnable with no second Awake or Start.
  s.parent->SetActive(false);
  EXPECT_FALSE(s.child->activeInHierarchy());
  EXPECT_TRUE(s.child->activeSelf());
  h.engine.Step(0.01);
  s.parent->SetActive(true);
  h.engine.Step(0.01);
  EXPECT_EQ(Events(), (Steps{"r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST(Lifecycle, DisabledComponentAwakesButNeitherStartsNorUpdates) {
  Scene s;
  EngineHarness h([&](Engine& e) {
    s = Build(e, true);
    // Awake depends on the object being active, OnEnable and Start also on the component being
    // enabled. So Awake comes alone, and the others follow once the recorder is enabled.
    s.rec->SetEnabled(false);
  });
  h.Frames(2);
  EXPECT_EQ(Events(), (Steps{"r.Awake"}));
  s.rec->SetEnabled(true);
  h.engine.Step(0.01);
  EXPECT_EQ(Events(), (Steps{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST(Lifecycle, DestroyEndsAtTheEndOfTheFrameAndDestroyImmediateAtOnce) {
  Scene s;
  EngineHarness h([&](Engine& e) { s = Build(e, true); });
  // A Ref turns false when its target is destroyed, so it can be asked after s.rec has become
  // invalid.
  engine::Ref<Recorder> ref(s.rec);
  h.engine.Step(0.01);
  Events().clear();
  h.engine.Destroy(s.parent);  // the child goes with its parent
  EXPECT_TRUE(ref);
  h.engine.Step(0.01);
  EXPECT_FALSE(ref);
  // The child still has its full update in the frame of the Destroy() call; OnDisable and
  // OnDestroy follow at the end.
  EXPECT_EQ(Events(), (Steps{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));

  Scene t = Build(h.engine, true);
  engine::Ref<GameObject> child(t.child);
  h.engine.DestroyImmediate(t.parent);
  EXPECT_FALSE(child);
  // No step has run since, so the second parent must have left the root list within the call
  // itself.
  EXPECT_EQ(h.engine.Roots().size(), 0u);
}

TEST(Lifecycle, DestroyingAComponentLeavesItsObject) {
  Scene s;
  EngineHarness h([&](Engine& e) { s = Build(e, true); });
  h.engine.Destroy(s.rec);
  h.engine.Step(0.01);
  EXPECT_EQ(s.child->GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(s.child->alive());
  h.engine.Destroy(&s.child->transform());  // refused: a transform goes only with its object
  h.engine.Step(0.01);
  EXPECT_TRUE(s.child->alive());
  // The refusal raises nothing to the caller: it is a line in the log, and the object keeps its
  // transform.
  EXPECT_NE(h.log().back().find("cannot be destroyed on its own"), std::string::npos);
}

class SelfDestroyer : public engine::Component {
  ENGINE_COMPONENT(SelfDestroyer)
 public:
  // Removes the object while the engine is still awaking its components, so the engine must not go
  // on to the next component of an object that is gone.
  void Awake() override { engine::DestroyImmediate(&gameObject()); }
};

TEST(Lifecycle, AnObjectMayDestroyItselfImmediatelyWhileAwaking) {
  EngineHarness h([](Engine& e) {
    GameObject* g = e.CreateObject("Doomed");
    g->AddComponent<SelfDestroyer>();
    g->AddComponent<Recorder>();
  });
  // The second component never awakes: the object was gone before its turn.
  EXPECT_TRUE(Events().empty());
  h.Frames(2);
  EXPECT_EQ(h.engine.objectCount(), 0u);
}

TEST(Lifecycle, ReparentingUnderAnInactiveParentDeactivates) {
  Scene s;
  GameObject* off = nullptr;
  EngineHarness h([&](Engine& e) {
    s = Build(e, true);
    off = e.CreateObject("Off");
    off->SetActive(false);
  });
  Events().clear();
  // The new parent's state applies within SetParent(), with no frame needed: the child stays
  // switched on itself but is disabled through the parent.
  s.child->transform().SetParent(&off->transform());
  EXPECT_FALSE(s.child->activeInHierarchy());
  EXPECT_EQ(Events(), (Steps{"r.OnDisable"}));
  s.child->transform().SetParent(nullptr);
  EXPECT_TRUE(s.child->activeInHierarchy());
  // An object moved to the root goes to the end of the list, behind roots that were created after
  // it.
  EXPECT_EQ(h.engine.Roots().back(), s.child);
}

}  // namespace
