// Level selection: the unlock table, the level buttons and their countdowns,
// the replay entry and the level groups.
#include <gtest/gtest.h>

#include <set>

#include "MenuHarness.h"
#include "game/level/PlayUI.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/SceneManager.h"
#include "game/state/Keys.h"

namespace game {
namespace {

using testing_menus::kFrame;
using testing_menus::MenuHarness;
using Refs = std::vector<engine::Ref<engine::GameObject>>;

// Builds the level selection scene with full button and lock lists by default. It can also build
// lists of another length, to test how the component reports them.
struct Screen {
  LevelSelection* select = nullptr;
  int buttons = LevelSelection::kLockableLevels;

  void Build(engine::Engine& e) {
    select = e.CreateObject("LevelSelection")->AddComponent<LevelSelection>();
    // Assigns each panel through a pointer to member, so the field and the object's name stay
    // together in one row.
    for (auto [field, name] : {std::pair{&LevelSelection::levelpanel, "levelpanel"},
                               std::pair{&LevelSelection::loadingscreen, "loadingscreen"},
                               std::pair{&LevelSelection::MudLvl, "MudLvl"},
                               std::pair{&LevelSelection::ForestLvl, "ForestLvl"},
                               std::pair{&LevelSelection::CityLvl, "CityLvl"},
                               std::pair{&LevelSelection::LvlMode, "LvlMode"}}) {
      select->*field = e.CreateObject(name);
    }
    // Hidden so that a normal entry has to show it. The loading panel stays visible for the
    // opposite reason: entry has to hide it.
    select->levelpanel->SetActive(false);
    for (int i = 0; i < buttons; ++i) {
      // Level 1 needs no unlocking and has no entry, so entry i belongs to level i + 2: entry 0 is
      // level 2 and entry 28 is level 30.
      const std::string n = std::to_string(i + 2);
      select->Levels.emplace_back(e.CreateObject("Level" + n)->AddComponent<ui::Button>());
      select->Levellocks.emplace_back(e.CreateObject("Lock" + n));
    }
    select->levelvolume = e.CreateObject("Music")->AddComponent<audio::AudioSource>();
  }
  // The levels whose button is usable with its lock hidden (level 1 always is).
  std::set<int> Usable() const {
    // Level 1 is added by hand because neither list has an entry for it. The loop reads
    // kLockableLevels entries whatever the value of buttons, so this must not be called on a
    // screen built with shorter lists.
    std::set<int> out{1};
    for (int i = 0; i < LevelSelection::kLockableLevels; ++i) {
      const bool open = select->Levels[i]->interactable;
      // Button and lock must agree for each level. A button opened without hiding its lock, or the
      // reverse, fails here even when the returned set looks right.
      EXPECT_EQ(select->Levellocks[i]->activeSelf(), !open) << "lock of level " << i + 2;
      if (open) out.insert(i + 2);
    }
    return out;
  }
};

struct ScreenFixture {
  Screen s;
  std::unique_ptr<MenuHarness> h;
  explicit ScreenFixture(std::function<void()> prepare = {},
                         int buttons = LevelSelection::kLockableLevels) {
    // Has to be set before the harness is made, because the scene is built inside the harness and
    // Build reads the count there.
    s.buttons = buttons;
    h = std::make_unique<MenuHarness>(scenes::LevelSelection, [this, prepare](engine::Engine& e) {
      if (prepare) prepare();
      s.Build(e);
    });
    h->Frames(1);  // the screen's first frame
  }
};

// Stores 1 under each level's own key, the one value that the unlock step accepts as completed.
void Complete(std::initializer_list<int> levels) {
  for (int n : levels) engine::Prefs::SetInt(keys::Numbered(keys::Level, n), 1);
}

// Both ends are included, so Range(1, 11) has eleven members. When from is above to, the set is
// empty.
std::set<int> Range(int from, int to) {
  std::set<int> out;
  for (int n = from; n <= to; ++n) out.insert(n);
  return out;
}

// Compares the whole set of usable levels, so it catches buttons that open wrongly as well as
// those that stay shut. Each completion opens the following level, except that levels 10, 20 and
// 30 open nothing, and the first levels of the later groups, 11 and 21, need level 2.
TEST(LevelSelectionUnlock, CompletionMarksOpenTheButtonsOfTheTable) {
  struct Case {
    const char* what;
    std::function<void()> marks;
    std::set<int> usable;
  };
  // Marks 1 to 9 open levels 2 to 10, and mark 2 also opens 11 and 21. With level 1 that makes 1
  // to 11 plus 21, and adding mark 10 changes nothing, so two cases share this set.
  const std::set<int> afterNine = [] {
    std::set<int> s = Range(1, 11);
    s.insert(21);
    return s;
  }();
  const Case cases[] = {
      {"fresh install", [] {}, {1}},
      {"after levels 1 and 2",
       [] {
         Complete({1, 2});
       },
       {1, 2, 3, 11, 21}},
      {"after level 10 alone", [] { Complete({10}); }, {1}},
      {"after levels 1 to 9",
       [] {
         Complete({1, 2, 3, 4, 5, 6, 7, 8, 9});
       },
       afterNine},
      {"after levels 1 to 10",
       [] {
         Complete({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
       },
       afterNine},
      {"after levels 20 and 30",
       [] {
         Complete({20, 30});
       },
       {1}},
      {"after levels 11 and 21",
       [] {
         Complete({11, 21});
       },
       {1, 12, 22}},
      {"a mark other than 1", [] { engine::Prefs::SetInt("Level1", 2); }, {1}},
  };
  for (const Case& c : cases) {
    ScreenFixture f(c.marks);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(f.s.Usable(), c.usable);
  }
}

// Checks the table one row at a time with a single mark stored, so no button may depend on a
// second completion. The mark comes from UnlockedByLevel itself; the previous test is the one that
// pins the actual numbers.
TEST(LevelSelectionUnlock, EveryButtonOpensWithTheMarkOfItsTableRow) {
  for (int entry = 0; entry < LevelSelection::kLockableLevels; ++entry) {
    const int mark = LevelSelection::UnlockedByLevel(entry);
    ScreenFixture f([mark] { Complete({mark}); });
    EXPECT_TRUE(f.s.select->Levels[entry]->interactable)
        << "level " << entry + 2 << " by Level" << mark;
  }
}

TEST(LevelSelection, ANormalEntryShowsTheLevelPanelAndHidesTheLoadingPanel) {
  ScreenFixture f([] { engine::Time::SetTimeScale(0); });
  EXPECT_EQ(f.h->engine.timeScale(), 1);
  EXPECT_TRUE(f.s.select->levelpanel->activeSelf());
  EXPECT_FALSE(f.s.select->loadingscreen->activeSelf());
  // Five seconds is well past the two-second countdown, so a load started by mistake on a normal
  // entry would show up here.
  f.h->GameSeconds(5);
  EXPECT_EQ(f.h->engine.activeSceneName(), scenes::LevelSelection) << "waits for a choice";
}

TEST(LevelSelection, AReplayEntryGoesStraightOnToTheLevelWithTheClockRestarted) {
  ScreenFixture f([] {
    // A request left for the next entry. It has to be cleared once used, or each later visit would
    // skip the choice of level, which the first check below guards against.
    LevelSelection::restart = 1;
    engine::Prefs::SetInt(keys::Level, 7);
    engine::Time::SetTimeScale(0);  // replay from the pause menu
    Complete({1});
  });
  EXPECT_EQ(LevelSelection::restart, 0);
  EXPECT_TRUE(f.s.select->loadingscreen->activeSelf());
  EXPECT_EQ(f.s.Usable(), (std::set<int>{1, 2})) << "the unlock step still runs";
  // The fixture has already run one frame, so this stops about one frame short of two seconds. The
  // three frames after it pass the limit, which pins the countdown without relying on an exact
  // frame.
  f.h->GameSeconds(2 - 2 * kFrame);
  EXPECT_EQ(f.h->engine.activeSceneName(), scenes::LevelSelection);
  f.h->Frames(3);
  EXPECT_EQ(f.h->engine.activeSceneName(), scenes::Testing);
  EXPECT_EQ(engine::Prefs::GetInt(keys::Level), 7);
}

TEST(LevelSelection, ALevelButtonStoresItsNumberAndLoadsTheLevelTwoSecondsLater) {
  // The first level, one from the middle and the last. Level 1 matters because it has a handler
  // but no entry in Levels.
  for (int level : {1, 17, 30}) {
    ScreenFixture f;
    const engine::HandlerInfo* h = f.s.select->Type().FindHandler("Level" + std::to_string(level));
    ASSERT_NE(h, nullptr) << level;
    h->invoke(*f.s.select, 0);
    EXPECT_EQ(engine::Prefs::GetInt(keys::Level), level);
    EXPECT_TRUE(f.s.select->loadingscreen->activeSelf());
    f.h->GameSeconds(2 - 2 * kFrame);
    EXPECT_EQ(f.h->engine.activeSceneName(), scenes::LevelSelection) << level;
    f.h->Frames(3);
    EXPECT_EQ(f.h->engine.activeSceneName(), scenes::Testing) << level;
  }
}

// The second press changes the stored number but neither restarts nor cancels the running
// countdown. Level 3 starts it at 0 s, level 5 is pressed at 1 s, and the load comes at about 2 s,
// when the second countdown is only half done.
TEST(LevelSelection, TwoButtonsWithinTwoSecondsLoadOnTheFirstCountdownWithTheLastNumber) {
  ScreenFixture f;
  f.s.select->Level3();
  f.h->GameSeconds(1);
  f.s.select->Level5();
  f.h->GameSeconds(1 - 2 * kFrame);
  EXPECT_EQ(f.h->engine.activeSceneName(), scenes::LevelSelection);
  f.h->Frames(3);
  EXPECT_EQ(f.h->engine.activeSceneName(), scenes::Testing) << "the first countdown loads";
  EXPECT_EQ(engine::Prefs::GetInt(keys::Level), 5) << "the level scene reads the last number";
}

TEST(LevelSelectionGroups, EachGroupButtonShowsItsGridAndRemembersTheGroup) {
  struct Case {
    void (LevelSelection::*click)();
    int mode;
    bool mud, forest, city;
  };
  const Case cases[] = {{&LevelSelection::ClickMud, 1, true, false, false},
                        {&LevelSelection::ClickForest, 2, false, true, false},
                        {&LevelSelection::ClickCity, 3, false, false, true}};
  // One screen serves all the cases, so each click after the first must also hide the grid that
  // the previous click left open.
  ScreenFixture f;
  for (const Case& c : cases) {
    (f.s.select->*c.click)();
    EXPECT_EQ(LevelSelection::mode, c.mode);
    EXPECT_EQ(f.s.select->MudLvl->activeSelf(), c.mud) << c.mode;
    EXPECT_EQ(f.s.select->ForestLvl->activeSelf(), c.forest) << c.mode;
    EXPECT_EQ(f.s.select->CityLvl->activeSelf(), c.city) << c.mode;
  }
}

// The last group is opened when the flag is 1 and a group was chosen before. With mode 2 the
// forest grid stays and the other grids and the chooser are hidden; without both conditions all
// four keep the state they had in the scene.
TEST(LevelSelectionGroups, TheNextLevelPathOpensTheLastGroupOnlyWhenAsked) {
  struct Case {
    int nextLevel, mode;
    bool mud, forest, city, chooser;
  };
  const Case cases[] = {
      {1, 2, false, true, false, false},
      {1, 0, true, true, true, true},  // no group chosen yet: nothing changes
      {0, 2, true, true, true, true},  // what the game always has
  };
  for (const Case& c : cases) {
    ScreenFixture f([&] {
      // Both statics are written before the component exists, because the choice is made on entry
      // and not when they change.
      PlayUI::nextLevel = c.nextLevel;
      LevelSelection::mode = c.mode;
    });
    SCOPED_TRACE("nextLevel " + std::to_string(c.nextLevel) + ", mode " + std::to_string(c.mode));
    EXPECT_EQ(f.s.select->MudLvl->activeSelf(), c.mud);
    EXPECT_EQ(f.s.select->ForestLvl->activeSelf(), c.forest);
    EXPECT_EQ(f.s.select->CityLvl->activeSelf(), c.city);
    EXPECT_EQ(f.s.select->LvlMode->activeSelf(), c.chooser);
  }
}

TEST(LevelSelection, TheMusicFollowsTheMenuVolume) {
  ScreenFixture f;
  SceneManager::BgMusicVal = 0.4f;
  f.h->Frames(1);
  EXPECT_FLOAT_EQ(f.s.select->levelvolume->volume, 0.4f);
}

TEST(LevelSelection, ALevelListOfTheWrongSizeIsNamed) {
  // The empty first argument means no preparation, and 12 replaces the 29 entries the component
  // needs. Comparing the complete log also shows that the failed start is reported once and that
  // the first frame adds no further errors.
  ScreenFixture f({}, 12);
  EXPECT_EQ(f.h->log(),
            (std::vector<std::string>{
                "LevelSelection.Start failed: LevelSelection on \"LevelSelection\" needs 29 "
                "entries in Levels and in Levellocks, the scene gives 12 and 12"}));
}

TEST(LevelSelection, BackGoesToTheGarage) {
  ScreenFixture f;
  f.s.select->Back();
  EXPECT_EQ(f.h->SceneAfterFrame(), scenes::Garage);
}

}  // namespace
}  // namespace game
