// Button bindings: checked against the name tables, run in order, and remapped
// by Instantiate.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "support/Recorder.h"

using engine::GameObject;
using ui::Button;

namespace {

// Exercises a button's list of bindings, each a target component, a handler name and an optional
// int. AddListener checks the name and argument against the table that ENGINE_HANDLERS declares,
// Click runs the list in order, and Press does so only when the button can be used. Menu is the
// usual target and records its calls, so the tests read order and arguments from that record. The
// last test copies a button and follows its bindings to their new targets.
class Menu : public engine::Component {
  ENGINE_COMPONENT(Menu)
 public:
  std::vector<std::string> calls;
  void Play() { calls.push_back("Play"); }
  void LevelSelect(int n) { calls.push_back("LevelSelect " + std::to_string(n)); }
  void Broken() { throw std::runtime_error("no level loaded"); }
  ENGINE_HANDLERS(Play, LevelSelect, Broken)
};

// Empties a button's list from inside its click.
class Clearer : public engine::Component {
  ENGINE_COMPONENT(Clearer)
 public:
  // The test must set this before the click, because Clear goes straight through it.
  engine::Ref<Button> button;
  void Clear() { button->RemoveAllListeners(); }
  ENGINE_HANDLERS(Clear)
};

class Buttons : public testing::Test {
 protected:
  // The harness is declared first because the two members below are made from its engine as they
  // are initialised.
  testing_support::EngineHarness h;
  Menu* menu = h.engine.CreateObject("SceneManager")->AddComponent<Menu>();
  Button* button = h.engine.CreateObject("PlayBtn")->AddComponent<Button>();
};

TEST_F(Buttons, BindingsThatDoNotFitTheTableAreRefusedByName) {
  struct Case {
    const char* handler;
    std::optional<int> arg;
    const char* message;
  };
  // The first two rows fail on the name, where "play" shows that case matters. The last two name
  // real handlers and fail on a missing or a surplus argument.
  const Case cases[] = {
      {"Strat", {}, "button \"PlayBtn\": Menu has no handler \"Strat\" (on \"SceneManager\")"},
      {"play", {}, "button \"PlayBtn\": Menu has no handler \"play\" (on \"SceneManager\")"},
      {"LevelSelect",
       {},
       "button \"PlayBtn\": Menu.LevelSelect takes an int, but the binding gives none"},
      {"Play", 3, "button \"PlayBtn\": Menu.Play takes no argument, but the binding gives 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handler);
    try {
      button->AddListener(*menu, c.handler, c.arg);
      ADD_FAILURE() << "no error";
    } catch (const engine::BuildError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  // A refused binding must leave nothing behind in the list, not even a part of one.
  EXPECT_TRUE(button->onClick.empty());
}

TEST_F(Buttons, AClickRunsEveryBindingInOrderWithItsArgument) {
  button->AddListener(*menu, "LevelSelect", 7);
  button->AddListener(*menu, "Play");
  // An argument of 0 is still an argument: it must reach the handler and not count as none given.
  button->AddListener(*menu, "LevelSelect", 0);
  button->Click();
  EXPECT_EQ(menu->calls, (std::vector<std::string>{"LevelSelect 7", "Play", "LevelSelect 0"}));
}

TEST_F(Buttons, APressNeedsAnInteractableEnabledButtonOnAnActiveObject) {
  button->AddListener(*menu, "Play");
  struct Case {
    const char* what;
    bool interactable, enabled, active, presses;
  };
  // One button serves every row, so each row sets all three switches and leaves nothing over from
  // the row before. Past the first row, exactly one switch is off, which shows that each blocks a
  // press alone.
  const Case cases[] = {
      {"live", true, true, true, true},
      {"not interactable", false, true, true, false},
      {"disabled", true, false, true, false},
      {"inactive", true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    menu->calls.clear();
    button->interactable = c.interactable;
    button->SetEnabled(c.enabled);
    button->gameObject().SetActive(c.active);
    EXPECT_EQ(button->Press(), c.presses);
    EXPECT_EQ(menu->calls.size(), c.presses ? 1u : 0u);
  }
}

TEST_F(Buttons, ADestroyedTargetIsSkipped) {
  Menu* other = h.engine.CreateObject("Other")->AddComponent<Menu>();
  // The target that will be destroyed is bound first, so the click has to get past it to reach the
  // live one.
  button->AddListener(*other, "Play");
  button->AddListener(*menu, "Play");
  h.engine.DestroyImmediate(&other->gameObject());
  button->Click();
  EXPECT_EQ(menu->calls, (std::vector<std::string>{"Play"}));
}

TEST_F(Buttons, AThrowingHandlerIsLoggedAndTheRestStillRun) {
  button->AddListener(*menu, "Broken");
  button->AddListener(*menu, "Play");
  button->Click();
  EXPECT_EQ(menu->calls, (std::vector<std::string>{"Play"}));
  // This is an ASSERT because back() needs a log with at least one entry.
  ASSERT_FALSE(h.log().empty());
  EXPECT_EQ(h.log().back(), "Menu.Broken failed: no level loaded");
}

TEST_F(Buttons, AHandlerMayClearTheListItRunsFrom) {
  auto* clearer = h.engine.CreateObject("Clearer")->AddComponent<Clearer>();
  clearer->button = button;
  button->AddListener(*clearer, "Clear");
  button->AddListener(*menu, "Play");
  // Clear empties the list while the click is still going through it. Play was bound at the start
  // of the click and still runs; a second click would find nothing.
  button->Click();
  EXPECT_EQ(menu->calls, (std::vector<std::string>{"Play"})) << "this click's list still runs";
  EXPECT_TRUE(button->onClick.empty());
}

TEST_F(Buttons, ACopiedButtonPointsAtTheCopiesOfTargetsInsideIt) {
  GameObject* prefab = h.engine.CreateTemplate("Row");
  // Handler is a child of Row, so Instantiate copies it together with the button.
  auto* inner = h.engine.CreateObject("Handler", &prefab->transform())->AddComponent<Menu>();
  auto* rowButton = prefab->AddComponent<Button>();
  rowButton->AddListener(*inner, "LevelSelect", 4);
  rowButton->AddListener(*menu, "Play");  // outside the copy

  GameObject* copy = h.engine.Instantiate(*prefab);
  auto* copied = copy->GetComponent<Button>();
  auto* copiedInner = copy->transform().Find("Handler")->gameObject().GetComponent<Menu>();
  // Were both the same Menu, the target check below would pass without any remapping.
  ASSERT_NE(copiedInner, inner);
  ASSERT_EQ(copied->onClick.size(), 2u);
  EXPECT_EQ(copied->onClick[0].target.get(), copiedInner);
  EXPECT_EQ(copied->onClick[0].arg, 4);
  EXPECT_EQ(copied->onClick[1].target.get(), menu);

  // Clicking the copy must leave the prefab's own Menu untouched, while the outside Menu is shared
  // and gets its call.
  copied->Click();
  EXPECT_EQ(copiedInner->calls, (std::vector<std::string>{"LevelSelect 4"}));
  EXPECT_TRUE(inner->calls.empty());
  EXPECT_EQ(menu->calls, (std::vector<std::string>{"Play"}));
}

}  // namespace
