// Lookups by class are kept between calls: after any change to what is in the scenes, they
// find what a fresh walk of the scenes finds, in the same order.
#include <gtest/gtest.h>

#include "support/Recorder.h"

using engine::Engine;
using engine::GameObject;
using testing_support::EngineHarness;

namespace {

class Marker : public engine::Component {
  ENGINE_COMPONENT(Marker)
};
// Derived from Marker, so that lookups are compared both for a base class and for a class below
// it.
class Flag final : public Marker {
  ENGINE_COMPONENT(Flag)
};

// The pointers serve the change under test and are not used after it, since some changes destroy
// the objects they point to.
struct World {
  GameObject* a;
  GameObject* b;
  GameObject* child;
  GameObject* other;
};

// The reference answer, built anew at each call: objects in the order of the engine's walk, and
// within an object its components in the order GetComponents gives them.
template <class T>
std::vector<T*> Walked(const Engine& e, bool includeInactive) {
  std::vector<T*> out;
  e.ForEachObject(
      [&](GameObject& g) {
        for (T* t : g.GetComponents<T>()) out.push_back(t);
      },
      includeInactive);
  return out;
}

// apply is a plain function pointer, so the changes below capture nothing and reach the scene
// through their two arguments.
struct Change {
  const char* name;
  void (*apply)(Engine& e, World& w);
};
// GoogleTest finds this by its name and shows the change's name in messages instead of raw bytes.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class FindByClass : public testing::TestWithParam<Change> {};

TEST_P(FindByClass, FindsWhatAFreshWalkFinds) {
  World w{};
  EngineHarness h([&](Engine& e) {
    w.a = e.CreateObject("A");
    w.a->AddComponent<Marker>();
    w.b = e.CreateObject("B");
    w.b->AddComponent<Flag>();
    w.child = e.CreateObject("Child", &w.b->transform());
    w.child->AddComponent<Marker>();
    w.child->AddComponent<Flag>();
    w.other = e.CreateObject("Other");
  });
  Engine& e = h.engine;
  // Asked once before, so that a kept answer is there to go stale.
  for (bool all : {false, true}) {
    // A mismatch here ends the test, because a comparison after the change would then say nothing
    // about the change.
    ASSERT_EQ(e.FindObjectsOfType<Marker>(all), Walked<Marker>(e, all));
    ASSERT_EQ(e.FindObjectsOfType<Flag>(all), Walked<Flag>(e, all));
  }
  GetParam().apply(e, w);
  for (bool all : {false, true}) {
    SCOPED_TRACE(all ? "inactive too" : "active only");
    EXPECT_EQ(e.FindObjectsOfType<Marker>(all), Walked<Marker>(e, all));
    EXPECT_EQ(e.FindObjectsOfType<Flag>(all), Walked<Flag>(e, all));
    // The single lookup must give the first of the walk, or null when there is none. With B
    // switched off, its child is inactive as well, so no active Flag is left and null is expected.
    const std::vector<Flag*> flags = Walked<Flag>(e, all);
    EXPECT_EQ(e.FindObjectOfType<Flag>(all), flags.empty() ? nullptr : flags.front());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Each, FindByClass,
    testing::Values(
        Change{"nothing", [](Engine&, World&) {}},
        Change{"an object made", [](Engine& e, World&) { e.CreateObject("New")->AddComponent<Flag>(); }},
        Change{"a component added", [](Engine&, World& w) { w.other->AddComponent<Marker>(); }},
        Change{"a component destroyed now", [](Engine& e, World& w) { e.DestroyImmediate(w.b->GetComponent<Flag>()); }},
        Change{"an object destroyed at the frame's end",
               [](Engine& e, World& w) {
                 e.Destroy(w.b);
                 // Destroy() takes effect at the end of a frame, so a step has to pass before the
                 // object is gone.
                 e.Step(1.0 / 60);
               }},
        Change{"an object destroyed now", [](Engine& e, World& w) { e.DestroyImmediate(w.a); }},
        Change{"a parent switched off", [](Engine&, World& w) { w.b->SetActive(false); }},
        Change{"switched off and on again",
               [](Engine&, World& w) {
                 // The scene ends as it began, so the lookups must again include what the switch
                 // took out in between.
                 w.b->SetActive(false);
                 w.b->SetActive(true);
               }},
        Change{"moved under an inactive parent",
               [](Engine&, World& w) {
                 // A stays active in itself but is no longer active in the hierarchy, so its
                 // Marker drops out of the lookup for active objects.
                 w.other->SetActive(false);
                 w.a->transform().SetParent(&w.other->transform());
               }},
        Change{"moved to the root", [](Engine&, World& w) { w.child->transform().SetParent(nullptr); }},
        Change{"kept across loads", [](Engine& e, World& w) { e.DontDestroyOnLoad(w.b); }},
        Change{"a scene loaded",
               [](Engine& e, World& w) {
                 // A is marked to survive the load, so the comparison also covers an object kept
                 // from before it.
                 e.DontDestroyOnLoad(w.a);
                 e.LoadScene("Main");
                 e.Step(1.0 / 60);
               }}),
    [](const auto& info) {
      // Test names may not hold spaces or punctuation, so each such character becomes an
      // underscore: "a component added" turns into a_component_added. The cast is needed because
      // isalnum is undefined for negative char values.
      std::string n = info.param.name;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

}  // namespace
