// The menu handlers that both load a scene and request an interstitial ask for
// the load first. The destination is left out of the build, so the engine logs
// its refusal at the moment of the request; the entry wrapper logs its show.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "MenuHarness.h"
#include "game/ads/Datamanager.h"
#include "game/ads/FacebookAdManagerInt.h"
#include "game/ads/ServerDataManager.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/SceneManager.h"
#include "game/menus/gerragecontrol.h"
#include "game/state/Keys.h"

namespace game {
namespace {

using testing_menus::MenuHarness;

// The configuration objects and the entry wrapper with an ad ready to show.
void AddReadyInterstitial(engine::Engine& e) {
  engine::Prefs::SetInt(keys::FirstTime, 1);  // no registration upload
  // The tests later reach two of these components through their static Instance, so this object
  // has to be built before set_isads and isLoaded are touched.
  engine::GameObject* ads = e.CreateObject("Ads");
  ads->AddComponent<Datamanager>();
  ads->AddComponent<ServerDataManager>();
  ads->AddComponent<FacebookAdManagerInt>();
}

// Returns the position of the first exact match, or -1 when the line is absent. A caller comparing
// two positions must rule out -1 first, since it sorts before every real index.
std::ptrdiff_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  auto it = std::find(lines.begin(), lines.end(), line);
  return it == lines.end() ? -1 : it - lines.begin();
}

TEST(AdvertOrder, TheSceneLoadIsRequestedBeforeTheInterstitial) {
  struct Row {
    const char* what;
    std::string_view from, to;
    // Each place writes one of the outer pointers, captured by reference, and press reads it back
    // later. Press may therefore run only after the harness has built the scene.
    std::function<void(engine::Engine&)> place;  // the menu component
    std::function<void()> press;
  };
  SceneManager* menu = nullptr;
  gerragecontrol* garage = nullptr;
  LevelSelection* select = nullptr;
  const Row rows[] = {
      {"SceneManager.onPlayClick", scenes::LevelScene, scenes::Garage,
       [&](engine::Engine& e) { menu = e.CreateObject("Menu")->AddComponent<SceneManager>(); },
       [&] { menu->onPlayClick(); }},
      {"gerragecontrol.back", scenes::Garage, scenes::LevelScene,
       [&](engine::Engine& e) {
         garage = e.CreateObject("Garage")->AddComponent<gerragecontrol>();
       },
       [&] { garage->back(); }},
      {"LevelSelection.Back", scenes::LevelSelection, scenes::Garage,
       [&](engine::Engine& e) {
         select = e.CreateObject("Select")->AddComponent<LevelSelection>();
       },
       [&] { select->Back(); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // The harness opens r.from with the ad objects and the menu, and r.to is the scene left out of
    // the build. The refused load then leaves a line in the log whose position can be compared
    // with the advert's.
    MenuHarness h(
        r.from,
        [&](engine::Engine& e) {
          AddReadyInterstitial(e);
          r.place(e);
        },
        r.to);
    // These two settings put the wrapper in the state where a request really shows an ad and logs
    // it.
    Datamanager::Instance->set_isads(1);
    FacebookAdManagerInt::Instance()->isLoaded = true;
    // Clearing here leaves only what the press itself logs, so lines written while the scene
    // opened cannot be mistaken for its result.
    h.engine.log().Clear();
    r.press();
    const auto& lines = h.log();
    const std::ptrdiff_t load = IndexOf(
        lines, "Scene \"" + std::string(r.to) + "\" is not in the build; the load is refused");
    const std::ptrdiff_t advert = IndexOf(lines, "FB ads Show");
    // Both lines must be present before they are compared. A missing load line would give -1, and
    // -1 < advert would pass the order check for the wrong reason.
    ASSERT_GE(load, 0) << ::testing::PrintToString(lines);
    ASSERT_GE(advert, 0) << ::testing::PrintToString(lines);
    EXPECT_LT(load, advert);
  }
}

TEST(AdvertOrder, ALevelButtonStartsItsCountdownThenRequestsTheInterstitial) {
  LevelSelection* select = nullptr;
  MenuHarness h(scenes::LevelSelection, [&](engine::Engine& e) {
    AddReadyInterstitial(e);
    select = e.CreateObject("Select")->AddComponent<LevelSelection>();
    select->loadingscreen = e.CreateObject("Loading");
    // Hidden beforehand, so finding it active after Level6 proves that the button showed it.
    select->loadingscreen->SetActive(false);
  });
  Datamanager::Instance->set_isads(1);
  FacebookAdManagerInt::Instance()->isLoaded = true;
  h.engine.log().Clear();
  select->Level6();
  EXPECT_EQ(engine::Prefs::GetInt(keys::Level), 6);
  EXPECT_TRUE(select->loadingscreen->activeSelf());
  // Only the presence of the show line is checked. The load waits for the countdown, so there is
  // no refusal line yet to compare it with.
  EXPECT_GE(IndexOf(h.log(), "FB ads Show"), 0) << ::testing::PrintToString(h.log());
}

// No ads object is created here, so the play button runs without a wrapper. The log must stay
// empty, and the garage must still open because it is in the build this time.
TEST(AdvertOrder, WithNoLiveWrapperTheRequestIsSkipped) {
  SceneManager* menu = nullptr;
  MenuHarness h(scenes::LevelScene, [&](engine::Engine& e) {
    menu = e.CreateObject("Menu")->AddComponent<SceneManager>();
  });
  h.engine.log().Clear();
  menu->onPlayClick();
  EXPECT_TRUE(h.log().empty()) << ::testing::PrintToString(h.log());
  EXPECT_EQ(h.SceneAfterFrame(), scenes::Garage);
}

}  // namespace
}  // namespace game
