// The scene build: six scenes in build order, each building cleanly, every
// button bound to a handler that exists, every reference of its components set.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameRun.h"

namespace content {
namespace {

using testing_flow::GameRun;

// The position in this array is the expected build index, so "Garage" must be scene 2. The tests
// below also walk it to open each scene by name.
const char* const kBuildOrder[] = {"Startup",        "LevelScene", "Garage",
                                   "LevelSelection", "Testing",    "Loading"};

TEST(SceneRegistry, AddsTheSixScenesInBuildOrder) {
  engine::Engine e;
  RegisterScenes(e);
  ASSERT_EQ(e.scenes().size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(e.scenes()[i].buildIndex, i);
    EXPECT_EQ(e.scenes()[i].name, kBuildOrder[i]);
  }
}

// Every component of the active scene, inactive objects included.
std::vector<engine::Component*> Components(engine::Engine& e) {
  // Gathers raw pointers that the engine's objects still own, so use the list before the run ends
  // or steps further. Components no longer alive are left out.
  std::vector<engine::Component*> out;
  e.ForEachObject([&](engine::GameObject& g) {
    for (auto& c : g.components())
      if (c->alive()) out.push_back(c.get());
  });
  return out;
}

// Each scene gets a GameRun of its own, so log lines from one can't be blamed on the next. The
// name is checked after 30 frames, which means no scene may move on to another by itself within
// that time.
TEST(Scenes, EachBuildsAndRunsWithoutAFaultInTheLog) {
  for (const char* scene : kBuildOrder) {
    GameRun run;
    run.Open(scene);
    for (int i = 0; i < 30; ++i) run.engine.Step(testing_flow::kFrame);
    EXPECT_EQ(run.engine.activeSceneName(), scene);
    EXPECT_TRUE(run.engine.log().lines().empty())
        << scene << ": " << ::testing::PrintToString(run.engine.log().lines());
  }
}

TEST(Scenes, EveryButtonIsBoundToAHandlerOfALiveComponent) {
  for (const char* scene : kBuildOrder) {
    GameRun run;
    run.Open(scene);
    for (engine::Component* c : Components(run.engine)) {
      auto* b = dynamic_cast<ui::Button*>(c);
      if (!b) continue;
      const std::string where = std::string(scene) + "/" + b->ObjectName();
      EXPECT_FALSE(b->onClick.empty()) << where << " is bound to nothing";
      for (const ui::ButtonBinding& binding : b->onClick) {
        // Fatal, because the next line reaches through the target to look the handler up by name
        // in its type.
        ASSERT_TRUE(binding.target) << where;
        EXPECT_NE(binding.target->Type().FindHandler(binding.handler), nullptr) << where;
      }
    }
  }
}

// Walks the field descriptions each component type publishes, so a new reference field is covered
// as soon as its type lists it.
TEST(Scenes, EveryReferenceFieldOfEveryComponentIsSet) {
  for (const char* scene : kBuildOrder) {
    GameRun run;
    run.Open(scene);
    for (engine::Component* c : Components(run.engine)) {
      for (const engine::FieldInfo& f : c->Type().fields) {
        const std::string where =
            std::string(scene) + "/" + c->ObjectName() + "/" + c->Type().name + "." + f.name;
        if (f.kind == engine::FieldKind::Ref || f.kind == engine::FieldKind::RefList) {
          const auto targets = f.targets(*c);
          // An empty list has no null entry for the loop below to find, so it is refused
          // separately.
          if (f.kind == engine::FieldKind::RefList) {
            EXPECT_FALSE(targets.empty()) << where;
          }
          for (engine::Object* t : targets) EXPECT_NE(t, nullptr) << where;
        }
      }
    }
  }
}

TEST(Scenes, TheMenusCarryTheirArt) {
  // The scene-set assets of the menus: mixer and switch faces, garage colours.
  const std::pair<const char*, std::vector<const char*>> rows[] = {
      {"LevelScene", {"SceneManager.audi", "SceneManager.soundOn", "SceneManager.soundOff"}},
      {"Garage", {"gerragecontrol.Tex", "gerragecontrol.Tex1", "gerragecontrol.Tex2"}},
  };
  for (const auto& [scene, fields] : rows) {
    GameRun run;
    run.Open(scene);
    for (const char* qualified : fields) {
      const std::string q(qualified);
      // Splits at the first dot: "SceneManager.audi" gives the class "SceneManager" and the field
      // "audi".
      const std::string cls = q.substr(0, q.find('.'));
      const std::string field = q.substr(q.find('.') + 1);
      engine::Component* owner = nullptr;
      for (engine::Component* c : Components(run.engine))
        if (c->Type().name == cls) owner = c;
      ASSERT_NE(owner, nullptr) << qualified;
      const std::string printed = owner->Type().FindField(field)->print(*owner);
      EXPECT_NE(printed, "none") << qualified;
      // Searches the whole printed text, so a list with a single unset entry among set ones fails
      // as well.
      EXPECT_EQ(printed.find("none"), std::string::npos) << qualified << " = " << printed;
      // A leading bracket marks a list, whose entries are counted by the commas between them: five
      // commas make the required 6.
      if (printed.front() == '[') {
        EXPECT_EQ(std::count(printed.begin(), printed.end(), ',') + 1, 6) << qualified;
      }
    }
  }
}

}  // namespace
}  // namespace content
