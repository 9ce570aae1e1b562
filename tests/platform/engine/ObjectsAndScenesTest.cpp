// Refs, copies, persistent objects, scene loads and class-wide fields.
#include <gtest/gtest.h>

#include "support/Recorder.h"

using engine::Engine;
using engine::GameObject;
using engine::Ref;
using testing_support::EngineHarness;
using testing_support::Events;
using testing_support::Recorder;

namespace {

// Mixes what a copy must treat differently: references into the copied hierarchy, references out
// of it, a list that holds both, and a plain value. The two RunStatics belong to the class, so
// they are no part of a copy.
class Holder : public engine::Component {
  ENGINE_COMPONENT(Holder)
 public:
  Ref<GameObject> inside;        // points into the copied hierarchy
  Ref<GameObject> outside;       // points elsewhere
  Ref<Recorder> insideRecorder;  // a component inside
  std::vector<Ref<engine::Transform>> points;
  int count = 3;
  static inline engine::RunStatic<int> runs{7};
  static inline engine::RunStatic<Ref<GameObject>> last;
  ENGINE_FIELDS(inside, outside, insideRecorder, points, count)
  ENGINE_STATICS(runs, last)
};

TEST(Objects, InstantiateCopiesDeeplyAndRemapsInnerReferences) {
  GameObject* original = nullptr;
  GameObject* world = nullptr;
  EngineHarness h([&](Engine& e) {
    world = e.CreateObject("World");
    original = e.CreateTemplate("Marker");
    GameObject* arrow = e.CreateObject("Arrow", &original->transform());
    arrow->tag = "Guide";
    arrow->transform().SetLocalPosition({0, 2, 0});
    auto* holder = original->AddComponent<Holder>();
    holder->inside = arrow;
    holder->outside = world;
    holder->insideRecorder = arrow->AddComponent<Recorder>();
    // One entry points inside and one outside, so remapping has to be decided entry by entry.
    holder->points = {&arrow->transform(), &world->transform()};
    holder->count = 9;
  });
  EXPECT_TRUE(Events().empty()) << "a template never awakes";

  // The arrow sits at (0, 2, 0), on the axis of the 90 degree turn, so the turn does not move it
  // and its world position becomes (10, 0, 5) + (0, 2, 0) = (10, 2, 5).
  GameObject* copy = h.engine.Instantiate(*original, {10, 0, 5}, engine::QuatFromEuler({0, 90, 0}));
  EXPECT_EQ(copy->name, "Marker(Clone)");
  EXPECT_TRUE(copy->activeInHierarchy());
  auto* holder = copy->GetComponent<Holder>();
  ASSERT_NE(holder, nullptr);
  GameObject* arrowCopy = &copy->transform().GetChild(0)->gameObject();
  EXPECT_EQ(holder->inside.get(), arrowCopy);
  EXPECT_EQ(holder->outside.get(), world);
  EXPECT_EQ(holder->insideRecorder.get(), arrowCopy->GetComponent<Recorder>());
  EXPECT_EQ(holder->points[0].get(), &arrowCopy->transform());
  EXPECT_EQ(holder->points[1].get(), &world->transform());
  EXPECT_EQ(holder->count, 9);
  EXPECT_EQ(arrowCopy->tag, "Guide");
  const engine::Vec3 p = arrowCopy->transform().position();
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  // Just one pair of events: the Recorder on the copy awakes, the one on the template stays
  // silent, and no frame has run yet.
  EXPECT_EQ(Events(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  // The template itself is untouched and still not in the scene.
  EXPECT_FALSE(original->activeInHierarchy());
  // Two arrows carry this tag by now, and the search must return the one that is in the scene.
  EXPECT_EQ(GameObject::FindWithTag("Guide"), arrowCopy);
}

TEST(Objects, RefsReadEmptyAfterDestroyAndAfterTheirSceneUnloads) {
  Engine e;
  GameObject* keep = nullptr;
  e.AddScene(0, "First", [&](Engine& en) {
    keep = en.CreateObject("Keeper");
    en.CreateObject("Local")->AddComponent<Holder>();
  });
  e.AddScene(1, "Second", [](Engine&) {});
  e.Begin();
  Ref<GameObject> local = GameObject::Find("Local");
  Ref<Holder> holder = local->GetComponent<Holder>();
  // A class-wide reference outlives the scene, so it too must read empty once its object is gone.
  Holder::last = local;
  e.DontDestroyOnLoad(keep);
  e.LoadScene("Second");
  EXPECT_TRUE(local) << "a load applies at the end of the frame";
  e.Step(0.01);
  EXPECT_FALSE(local);
  EXPECT_FALSE(holder);
  EXPECT_FALSE(Holder::last.value());
  // Use through an emptied Ref throws, where a raw pointer would dangle. keep can stay a raw
  // pointer because its object is carried over the load.
  EXPECT_THROW(local->SetActive(true), engine::NullReference);
  EXPECT_TRUE(keep->alive());
  EXPECT_EQ(e.activeSceneName(), "Second");
  EXPECT_EQ(e.Roots(), std::vector<GameObject*>{keep});
}

TEST(Scenes, UnknownNamesAndIndicesAreRefusedWithALogLine) {
  EngineHarness h;
  h.engine.AddScene(1, "Menu", [](Engine& e) { e.CreateObject("MenuRoot"); });
  struct Case {
    std::function<void()> load;
    std::string line;
  };
  const Case cases[] = {
      {[&] { h.engine.LoadScene("Nowhere"); }, "Scene \"Nowhere\" is not in the build; the load is refused"},
      {[&] { h.engine.LoadScene(42); }, "No scene has build index 42; the load is refused"},
  };
  for (const Case& c : cases) {
    c.load();
    // A refused load leaves nothing pending, so the Step after the loop must still find Main
    // active.
    EXPECT_FALSE(h.engine.loadPending());
    EXPECT_EQ(h.log().back(), c.line);
  }
  h.engine.Step(0.01);
  EXPECT_EQ(h.engine.activeSceneName(), "Main");
  engine::Scenes::Load(1);
  h.engine.Step(0.01);
  EXPECT_EQ(engine::Scenes::activeName(), "Menu");
  EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
}

TEST(Scenes, TheRunBeginsAtBuildIndexZeroAndClashesAreRefused) {
  Engine e;
  e.AddScene(1, "Menu", [](Engine&) {});
  // Index 1 is the only scene at this point. The failed Begin must leave the engine usable, since
  // the same one gets its index 0 scene below and begins.
  EXPECT_THROW(e.Begin(), engine::BuildError);
  EXPECT_THROW(e.AddScene(1, "Other", [](Engine&) {}), engine::BuildError);
  e.AddScene(0, "Startup", [](Engine& en) { en.CreateObject("Splash"); });
  e.Begin();
  EXPECT_EQ(e.activeSceneIndex(), 0);
  EXPECT_EQ(e.activeSceneName(), "Startup");
}

TEST(Scenes, ALoadRequestedInAHandlerAppliesAfterItReturns) {
  Engine e;
  // The label is set after AddComponent returns, yet b.Awake is expected below, so Awake has to
  // wait until the builder has set it.
  e.AddScene(0, "A", [](Engine& en) { en.CreateObject("InA")->AddComponent<Recorder>()->label = "a"; });
  e.AddScene(1, "B", [](Engine& en) { en.CreateObject("InB")->AddComponent<Recorder>()->label = "b"; });
  Events().clear();
  e.Begin();
  // Uses up the first frame of A, so that the events checked later hold no start of it.
  e.Step(0.01);
  Events().clear();
  e.LoadScene("B");
  e.Step(0.01);
  // A's objects finish their frame, then go; B's objects awake at once and start next frame.
  EXPECT_EQ(Events(), (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable",
                                                "a.OnDestroy", "b.Awake", "b.OnEnable"}));
}

TEST(RunStatics, ResetWhenANewEngineStarts) {
  {
    // The block ends the first engine before the second is made, because two at once are refused.
    Engine e;
    EXPECT_EQ(Holder::runs, 7);
    Holder::runs = 12;
    ++Holder::runs;
    EXPECT_EQ(Holder::runs, 13);
  }
  Engine second;
  EXPECT_EQ(Holder::runs, 7);
}

TEST(RunStatics, SecondEngineAtOnceIsRefused) {
  Engine e;
  EXPECT_THROW(Engine other, std::logic_error);
}

}  // namespace
