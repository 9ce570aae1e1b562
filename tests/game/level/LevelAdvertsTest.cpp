// The level's handlers that ask for an advert: which chain each asks, and that a handler which also
// loads a scene requests the load first, while the level is still up.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "LevelScene.h"
#include "game/ads/Datamanager.h"
#include "game/state/Keys.h"

namespace level_test {
namespace {

// The test recognises an advert by the line it leaves in the log, so these strings must match the
// logged text exactly.
constexpr const char* kInterstitialShown = "FB ads Show";
constexpr const char* kVideoShown = "FB Video Show";

// Returns the position of the first exact match, or -1 when there is none. Positions can then be
// compared to tell which of two lines came first.
std::ptrdiff_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  auto it = std::find(lines.begin(), lines.end(), line);
  return it == lines.end() ? -1 : it - lines.begin();
}

struct Press {
  const char* what;
  std::function<void(LevelScene&)> press;
  const char* loads;   // the scene requested, or "" for none
  const char* advert;  // the wrapper's show line, or "" for no advert
};

const Press kPresses[] = {
    {"gamemanag.ClickNext", [](LevelScene& s) { s.manager->ClickNext(); }, "", kInterstitialShown},
    {"gamemanag.HomeBtn", [](LevelScene& s) { s.manager->HomeBtn(); }, "Loading", kVideoShown},
    {"gamemanag.BackToGArage", [](LevelScene& s) { s.manager->BackToGArage(); }, "Garage", ""},
    {"gamemanag.Pause", [](LevelScene& s) { s.manager->Pause(); }, "", ""},
    {"PlayUI.OnPauseClick", [](LevelScene& s) { s.ui->OnPauseClick(); }, "", ""},
    {"PlayUI.OnResumeClick", [](LevelScene& s) { s.ui->OnResumeClick(); }, "", kVideoShown},
    {"PlayUI.onHomeBtnClick", [](LevelScene& s) { s.ui->onHomeBtnClick(); }, "Loading", ""},
    {"PlayUI.onrply", [](LevelScene& s) { s.ui->onrply(); }, "LevelSelection", kInterstitialShown},
    {"PlayUI.onNextBtnClick", [](LevelScene& s) { s.ui->onNextBtnClick(); }, "LevelSelection",
     kInterstitialShown},
    {"PlayUI.OnLevelCompleteReplay", [](LevelScene& s) { s.ui->OnLevelCompleteReplay(); },
     "Testing", kVideoShown},
};

TEST(LevelAdverts, EachHandlerAsksItsChainAndRequestsItsSceneLoadFirst) {
  for (const Press& p : kPresses) {
    SCOPED_TRACE(p.what);
    // The destination scenes are kept out of the build, so a load request is refused with a log
    // line and the level stays up. That line is what makes the order of load and advert readable.
    LevelScene scene({.director = false,
                      .manager = true,
                      .ui = true,
                      .adverts = true,
                      .destinationsInBuild = false});
    engine::Prefs::SetInt(game::keys::Car, 1);
    engine::Prefs::SetInt(game::keys::Level, 4);
    scene.Frames(1);
    game::Datamanager::Instance->set_isads(1);
    // Start-up lines are dropped so that only what the press itself logs is counted.
    scene.engine.log().Clear();
    p.press(scene);

    const auto& lines = scene.log();
    // A handler that loads nothing gets -1, which is below any advert's position, so the order
    // check at the end holds for it as well.
    const std::ptrdiff_t load =
        *p.loads ? IndexOf(lines, "Scene \"" + std::string(p.loads) +
                                      "\" is not in the build; the load is refused")
                 : -1;
    if (*p.loads) {
      ASSERT_GE(load, 0) << ::testing::PrintToString(lines);
    }
    for (const char* shown : {kInterstitialShown, kVideoShown}) {
      const std::ptrdiff_t advert = IndexOf(lines, shown);
      // Wrapping one side in std::string compares the text instead of the pointers. An empty
      // advert matches neither line, so both must then be absent.
      if (shown != std::string(p.advert)) {
        EXPECT_LT(advert, 0) << shown << " " << ::testing::PrintToString(lines);
        continue;
      }
      ASSERT_GE(advert, 0) << ::testing::PrintToString(lines);
      EXPECT_LT(load, advert) << "the load is requested before the advert";
    }
  }
}

}  // namespace
}  // namespace level_test
