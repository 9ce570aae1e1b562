// The house banners, the interstitial timer, the caller buttons and the banner
// placements.
#include <gtest/gtest.h>

#include "AdsWorld.h"
#include "game/ads/AdsCaller.h"
#include "game/ads/AdsTimer.h"
#include "game/ads/CompleteGameOverAd.h"
#include "game/ads/LevelSelectionAds.h"
#include "game/ads/MenuAds.h"
#include "game/ads/WebManager.h"

namespace {

using ads_testing::AdsWorld;

// Frames (1-based) at which the timer asked the interstitial chain; each ask
// with nothing ready and no link 2 logs "Request Ads" once.
std::vector<int> Attempts(AdsWorld& world, int frames, double dt) {
  std::vector<int> at;
  for (int f = 1; f <= frames; ++f) {
    // Cleared before each frame, so a line counts for the frame that wrote it and not for the
    // later ones.
    world.ClearLog();
    world.Frames(1, dt);
    if (std::count(world.log().begin(), world.log().end(), std::string("Request Ads")) > 0)
      at.push_back(f);
  }
  return at;
}

class AdsTimerTest : public ::testing::Test {
 protected:
  // The object gets link 1 and the timer but no other link, so one ask leaves exactly one "Request
  // Ads" in the log, which is what Attempts() looks for.
  AdsTimerTest()
      : world({.interstitials = false, .rewarded = false, .extra = [this](engine::Engine& e) {
                 engine::GameObject* g = e.CreateObject("Ads");
                 g->AddComponent<game::FacebookAdManagerInt>();
                 timer = g->AddComponent<game::AdsTimer>();
               }}) {}
  // Has to stay declared before world. Members are initialised in this order, and building world
  // runs the lambda that sets the pointer; declared after it, the nullptr here would wipe the
  // pointer out.
  game::AdsTimer* timer = nullptr;
  AdsWorld world;
};

TEST_F(AdsTimerTest, AttemptsWhenSevenSecondsHaveGatheredAndDropsTheExcess) {
  struct Case {
    double dt;
    std::vector<int> frames;
  };
  // At 0.5 s, 14 frames make exactly 7 s. At 0.3 s, 23 frames make 6.9 s and the 24th makes 7.2 s.
  // The extra 0.2 s is dropped, so the second attempt comes at frame 48; carried over, it would
  // come at 47, when 14.1 s have passed.
  for (const Case& c : {Case{0.5, {14, 28}}, Case{0.3, {24, 48}}}) {
    timer->elapsedTime = 0;
    EXPECT_EQ(Attempts(world, c.frames.back(), c.dt), c.frames) << "frames of " << c.dt << " s";
  }
  EXPECT_EQ(game::AdsTimer::Instance.value().get(), timer);
}

// Ten frames of 0.5 s gather 5 s. With a time scale of 0 a hundred more add nothing, and after
// that four frames supply the missing 2 s.
TEST_F(AdsTimerTest, APausedClockStopsTheTimer) {
  timer->elapsedTime = 0;
  Attempts(world, 10, 0.5);
  engine::Time::SetTimeScale(0);
  EXPECT_TRUE(Attempts(world, 100, 0.5).empty());
  EXPECT_FLOAT_EQ(timer->elapsedTime, 5.0f);
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(Attempts(world, 4, 0.5), (std::vector<int>{4}));
}

struct Banners {
  game::WebManager* web = nullptr;
  std::vector<engine::GameObject*> banners;
  void Build(engine::Engine& e) {
    web = e.CreateObject("WebManager")->AddComponent<game::WebManager>();
    for (const char* name : {"WebBanner1", "WebBanner2"}) {
      engine::GameObject* b = e.CreateObject(name);
      b->SetActive(false);
      banners.push_back(b);
      web->WebBaner.push_back(engine::Ref<engine::GameObject>(b));
    }
  }
  // AllOn and AllOff aren't opposites: with one banner on and one off both are false, so a
  // half-done switch fails either check.
  bool AllOn() const {
    return std::all_of(banners.begin(), banners.end(), [](auto* b) { return b->activeSelf(); });
  }
  bool AllOff() const {
    return std::none_of(banners.begin(), banners.end(), [](auto* b) { return b->activeSelf(); });
  }
};

TEST(WebManagerTest, BannersTurnOnWithinTheFirstFramesWhenAdvertsAreOn) {
  // Declared before the world because the set-up lambda keeps a reference to it.
  Banners b;
  AdsWorld world(
      {.interstitials = false, .rewarded = false, .extra = [&](engine::Engine& e) { b.Build(e); }});
  world.Frames(1);
  EXPECT_TRUE(b.AllOn());
  EXPECT_EQ(game::WebManager::Instance.value().get(), b.web);
}

TEST(WebManagerTest, BannersWaitForTheSwitchWhateverWebadsAndTheNetworkSay) {
  Banners b;
  AdsWorld world({.network = false,
                  .interstitials = false,
                  .rewarded = false,
                  .isads = 0,
                  .extra = [&](engine::Engine& e) { b.Build(e); }});
  world.Frames(600);
  EXPECT_TRUE(b.AllOff()) << "isads 0 for the whole run: the scene's state stays";
  // The network is still down and webads is now 0, so only the change of isads in the next line
  // can bring the banners on.
  game::Datamanager::Instance->set_webads(0);
  game::Datamanager::Instance->set_isads(1);
  world.Frames(2);
  EXPECT_TRUE(b.AllOn());
  game::Datamanager::Instance->set_isads(0);
  world.Frames(2);
  EXPECT_TRUE(b.AllOn()) << "never switched off again";
}

// No ad is loaded, so both chains run to their end and log that nothing is ready. The two texts
// differ, which tells which chain each button called.
TEST(AdsCallerTest, ButtonsCallEachChain) {
  AdsWorld world({.extra = [](engine::Engine& e) {
    e.CreateObject("Caller")->AddComponent<game::AdsCaller>();
  }});
  auto* caller = engine::FindObjectOfType<game::AdsCaller>();
  world.ClearLog();
  caller->IntAdsShow();
  // Calling front() on an empty log is undefined, so an empty one has to end the test first.
  ASSERT_FALSE(world.log().empty());
  EXPECT_EQ(world.log().front(),
            "Interstitial ad not ready at the moment! Please try again later!");
  world.ClearLog();
  caller->VdoAdsShow();
  ASSERT_FALSE(world.log().empty());
  EXPECT_EQ(world.log().front(),
            "Rewarded video is not ready at the moment! Please try again later!");
}

TEST(BannerPlacementTest, CompleteGameOverAdNamesItsPanel) {
  struct Case {
    const char* object;
    const char* line;
  };
  // The name is compared exactly, with case: the lower-case spelling of the complete panel gets
  // the same line as the fail panel.
  for (const Case& c : {Case{"LevelCompletePanel", "aaa"}, Case{"LevelFailPanel", "a2aa"},
                        Case{"levelcompletepanel", "a2aa"}}) {
    testing_support::EngineHarness h([&](engine::Engine& e) {
      e.CreateObject(c.object)->AddComponent<game::CompleteGameOverAd>();
    });
    EXPECT_EQ(h.log(), (std::vector<std::string>{c.line})) << c.object;
  }
}

TEST(BannerPlacementTest, TheMainMenuKeepsTheScreenAwakeForTheRun) {
  testing_support::EngineHarness h;
  h.engine.AddScene(1, "LevelScene", [](engine::Engine& e) {
    e.CreateObject("MenuAds")->AddComponent<game::MenuAds>();
  });
  h.engine.AddScene(2, "Garage", [](engine::Engine&) {});
  EXPECT_FALSE(engine::Screen::neverSleep());
  engine::Scenes::Load("LevelScene");
  h.Frames(1);
  EXPECT_TRUE(engine::Screen::neverSleep());
  // Garage has no MenuAds, so the flag still being set there shows that leaving the menu scene
  // doesn't undo it.
  engine::Scenes::Load("Garage");
  h.Frames(1);
  EXPECT_TRUE(engine::Screen::neverSleep());
  EXPECT_TRUE(h.log().empty()) << "no banner is ever requested";
}

}  // namespace
