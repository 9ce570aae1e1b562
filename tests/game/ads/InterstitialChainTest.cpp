// The interstitial chain: which links hold a ready ad decides what one call
// shows, logs (exactly, in order) and refills.
#include <gtest/gtest.h>

#include <algorithm>

#include "AdsWorld.h"
#include "game/ads/AdSettings.h"
#include "platform/ads/audience/AdSettings.h"
#include "platform/ads/vistra/Advertisement.h"

namespace {

using ads_testing::AdsWorld;
using ads_testing::kAdmobUnit;
using ads_testing::kAdxUnit;

constexpr const char* kNotReady =
    "Interstitial ad not ready at the moment! Please try again later!";
// Compared with the log letter for letter, so the spelling has to stay as the chain writes it.
constexpr const char* kAdmobFailed = "Admob Faild Ironsource Call";

// Links are numbered from 1 in the order in which the chain tries them. Link 7 may be ready, but
// the refill check covers only links 1 to 6, so it never belongs in refilled.
struct ChainCase {
  const char* name;
  std::vector<int> ready;  // links holding a ready ad
  std::vector<std::string> lines;
  std::vector<int> refilled;  // links that asked for a fresh ad
  int shown;
};

// The order of the lines shows that a link passes the call on before it asks for its own fresh ad,
// so the refills appear from the deepest link back to the first. With link 4 ready: the show, the
// unit of link 4, the unit and failure of link 3, then "Request Ads" for links 2 and 1. Links
// after the one that shows are never reached and keep their ads. With nothing ready the lines
// number 1 + 4 x 2 + 2 = 11.
const ChainCase kCases[] = {
    {"nothing ready",
     {},
     {kNotReady, kAdxUnit, kAdmobFailed, kAdxUnit, kAdmobFailed, kAdmobUnit, kAdmobFailed,
      kAdmobUnit, kAdmobFailed, "Request Ads", "Request Ads"},
     {1, 2, 3, 4, 5, 6},
     0},
    {"link 1 ready", {1}, {"FB ads Show"}, {1}, 1},
    {"link 2 ready", {2}, {"FB ads Show", "Request Ads"}, {1, 2}, 1},
    {"link 4 ready",
     {4},
     {"Admob Int Show", kAdmobUnit, kAdmobUnit, kAdmobFailed, "Request Ads", "Request Ads"},
     {1, 2, 3, 4},
     1},
    {"links 4 and 5 ready: the first wins",
     {4, 5},
     {"Admob Int Show", kAdmobUnit, kAdmobUnit, kAdmobFailed, "Request Ads", "Request Ads"},
     {1, 2, 3, 4},
     1},
    {"link 6 ready",
     {6},
     {"Admob Int Show", kAdxUnit, kAdxUnit, kAdmobFailed, kAdmobUnit, kAdmobFailed, kAdmobUnit,
      kAdmobFailed, "Request Ads", "Request Ads"},
     {1, 2, 3, 4, 5, 6},
     1},
    {"link 7 ready",
     {7},
     {"Vistra Int Show", kAdxUnit, kAdmobFailed, kAdxUnit, kAdmobFailed, kAdmobUnit, kAdmobFailed,
      kAdmobUnit, kAdmobFailed, "Request Ads", "Request Ads"},
     {1, 2, 3, 4, 5, 6},
     1},
};

class InterstitialChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(InterstitialChainTest, OneCallLogsShowsAndRefills) {
  const ChainCase& c = GetParam();
  AdsWorld world;
  auto links = ads_testing::InterstitialLinks();
  // The list starts at 0 and the links at 1. A link that can't take its ad ends the test here,
  // since the row would otherwise check a different situation.
  for (int link : c.ready) ASSERT_TRUE(links[link - 1]->SettleHeldAd(true)) << "link " << link;
  world.Frames(1);  // the load callbacks arrive
  // The serials identify the ads held. They are read after the loads and just before the call, so
  // a changed serial means that this call requested a new ad.
  const auto before = ads_testing::HeldSerials(links);
  world.ClearLog();

  // No frame runs between this call and the checks, so showing, logging and refilling must all
  // happen inside it.
  game::FacebookAdManagerInt::Instance()->ShowInterstitial();

  EXPECT_EQ(world.log(), c.lines);
  const auto after = ads_testing::HeldSerials(links);
  for (int link = 1; link <= 6; ++link) {
    // Checked in both directions: a link missing from the row must still hold the very ad it had
    // before.
    const bool refilled = std::find(c.refilled.begin(), c.refilled.end(), link) != c.refilled.end();
    EXPECT_EQ(after[link - 1] != before[link - 1], refilled) << "link " << link;
  }
  EXPECT_EQ(world.network().shownCount(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Links, InterstitialChainTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// The three combinations in which at least one condition is missing; the chain cases above cover
// both being met. Ads are loaded where possible, so the silence can't come from empty links.
TEST(InterstitialGateTest, IsadsZeroOrNoNetworkDoesNothingAtAll) {
  struct Gate {
    bool network;
    int isads;
  };
  for (Gate g : {Gate{true, 0}, Gate{false, 1}, Gate{false, 0}}) {
    AdsWorld world({.network = g.network, .isads = g.isads});
    // The result isn't checked because without a network on the first frame some links hold no ad
    // to settle.
    for (auto* link : ads_testing::InterstitialLinks()) link->SettleHeldAd(true);
    world.Frames(1);
    const auto before = ads_testing::HeldSerials(ads_testing::InterstitialLinks());
    world.ClearLog();
    game::FacebookAdManagerInt::Instance()->ShowInterstitial();
    // Three more frames let anything that was merely delayed show up before the checks.
    world.Frames(3);
    EXPECT_TRUE(world.log().empty()) << "network " << g.network << " isads " << g.isads;
    EXPECT_EQ(ads_testing::HeldSerials(ads_testing::InterstitialLinks()), before);
    EXPECT_EQ(world.network().shownCount(), 0);
  }
}

TEST(InterstitialFirstFrameTest, EachServiceIsAskedAsItsFamilyDoes) {
  AdsWorld world({.rewarded = false});
  const auto& loads = world.network().loads();
  ASSERT_EQ(loads.size(), 6u) << "links 1 to 6 request on their first frame";
  // The same device is expected twice, so each registration adds an entry and none is merged.
  EXPECT_EQ(ads::audience::AdSettings::TestDevices(),
            (std::vector<std::string>{game::AdSettings::audienceTestDevice,
                                      game::AdSettings::audienceTestDevice}));
  EXPECT_TRUE(ads::vistra::Advertisement::isInitialized());
  EXPECT_EQ(ads::vistra::Advertisement::appId(), game::ServerDataManager::Instance->VistraAppID);
  EXPECT_FALSE(ads::vistra::Advertisement::testMode());
}

// Registering the test device doesn't wait for the network, while requests and the Vistra start-up
// do. The count of 2 is therefore the same as in a run with a network.
TEST(InterstitialFirstFrameTest, WithoutNetworkOnlyTheTestDeviceIsRegistered) {
  AdsWorld world({.network = false, .rewarded = false});
  EXPECT_TRUE(world.network().loads().empty());
  EXPECT_EQ(ads::audience::AdSettings::TestDevices().size(), 2u);
  EXPECT_FALSE(ads::vistra::Advertisement::isInitialized());
  EXPECT_TRUE(world.log().empty());
}

TEST(InterstitialChainFlowTest, AnAdmobLinkWithNoAdYetPassesOnAndRefills) {
  // No network on the first frame: the AdMob links made no request.
  AdsWorld world({.network = false, .rewarded = false});
  world.app().networkUp = true;
  ASSERT_EQ(game::AdmobInt::Instance()->heldAd(), nullptr);
  game::FacebookAdManagerInt::Instance()->ShowInterstitial();
  // An ad is held straight after the call, with no frame between, so the request was made by the
  // chain itself. The count of 4 below is one failure line for each of links 3 to 6.
  EXPECT_NE(game::AdmobInt::Instance()->heldAd(), nullptr);
  EXPECT_EQ(std::count(world.log().begin(), world.log().end(), std::string(kAdmobFailed)), 4);
}

// The unit name is logged once for each request: first right after the show, then again when the
// advert closes.
TEST(InterstitialChainFlowTest, AShownAdmobAdAsksForTwoFreshAdsAfterShowAndClose) {
  AdsWorld world;
  ASSERT_TRUE(game::AdmobInt::Instance()->SettleHeldAd(true));
  world.Frames(1);
  world.ClearLog();
  game::AdmobInt::Instance()->ShowAd();
  world.Frames(1);
  world.GameSeconds(world.network().showSeconds() + 0.1);  // headless: the advert closes itself
  EXPECT_EQ(world.log(),
            (std::vector<std::string>{"Admob Int Show", kAdmobUnit, "HandleAdOpened event received",
                                      "HandleAdClosed event received", kAdmobUnit}));
}

// Settling an ad only queues the outcome. The log and isLoaded change in the next frame, so every
// SettleHeldAd() needs a frame before its checks. The same held ad first fails and then loads,
// which moves the flag in both directions.
TEST(InterstitialChainFlowTest, AudienceCallbacksLogAndSetIsLoaded) {
  AdsWorld world;
  auto* fb1 = game::FacebookAdManagerInt1::Instance().get();
  fb1->SettleHeldAd(false);
  world.Frames(1);
  EXPECT_FALSE(fb1->isLoaded);
  EXPECT_EQ(world.log().back(), "Quev+ Interstitial ad failed to load with error: No fill");
  ASSERT_TRUE(fb1->SettleHeldAd(true));
  world.Frames(1);
  EXPECT_TRUE(fb1->isLoaded);
  EXPECT_EQ(world.log().back(), "Quev+ Interstitial ad loaded.");
}

TEST(InterstitialChainFlowTest, TheCloseDisposesOnlyTheAdThatClosed) {
  AdsWorld world;
  auto* fb = game::FacebookAdManagerInt::Instance().get();
  fb->SettleHeldAd(true);
  world.Frames(1);
  fb->ShowInterstitial();
  // The show has already put a new ad in the link while the old one is still on screen. A close
  // handler that disposed whatever the link holds would destroy this one, and its load would never
  // arrive.
  const ads::AdUnit* fresh = fb->heldAd();
  world.GameSeconds(world.network().showSeconds() + 0.1);
  EXPECT_EQ(world.log().back(), "Quev+ Interstitial ad did close.");
  ASSERT_EQ(fb->heldAd(), fresh);
  EXPECT_FALSE(fresh->disposed());
  EXPECT_TRUE(fb->SettleHeldAd(true)) << "the fresh ad still loads";
  world.Frames(1);
  EXPECT_TRUE(fb->isLoaded);
}

TEST(InterstitialChainFlowTest, AReplacedAudienceAdStillSetsIsLoaded) {
  AdsWorld world({.isads = 0});
  auto* fb = game::FacebookAdManagerInt::Instance().get();
  // The extra shared pointer keeps the first ad alive after the request below replaces it in the
  // link; otherwise there would be nothing left to settle. The cast is needed because heldAd()
  // gives a const ad.
  auto replaced = std::const_pointer_cast<ads::AdUnit>(fb->heldAd()->shared_from_this());
  fb->RequestInterstitiale();
  ASSERT_NE(fb->heldAd(), replaced.get());
  world.network().Settle(*replaced, true);
  world.Frames(1);
  // The result came from the replaced ad, yet the flag is set: isLoaded tells that some ad of this
  // link loaded, not that the one now held did.
  EXPECT_TRUE(fb->isLoaded);
}

TEST(InterstitialRegistrationTest, ALaterWrapperRemovesItsOwnObject) {
  AdsWorld world;
  auto* first = game::FacebookAdManagerInt::Instance().get();
  first->SettleHeldAd(true);
  world.Frames(1);
  engine::GameObject* made = world.engine().CreateObject("LaterAds");
  // The Ref reads as false once its object is destroyed. The raw pointer can't tell, and must not
  // be used after the next frame.
  engine::Ref<engine::GameObject> later(made);
  made->AddComponent<game::FacebookAdManagerInt>();
  made->AddComponent<game::AdmobInt>();
  world.Frames(1);
  EXPECT_FALSE(later) << "the later object stays";
  EXPECT_EQ(game::FacebookAdManagerInt::Instance().get(), first);
  EXPECT_TRUE(first->isLoaded) << "the first keeps its loaded ad";
  EXPECT_TRUE(first->gameObject().persistent());
}

TEST(InterstitialRegistrationTest, TheWrappersSurviveASceneLoad) {
  AdsWorld world;
  // The new scene builds nothing, so whatever is found after the load was carried over from the
  // first one.
  world.engine().AddScene(1, "LevelScene", [](engine::Engine&) {});
  auto* first = game::FacebookAdManagerInt::Instance().get();
  engine::Scenes::Load("LevelScene");
  world.Frames(2);
  EXPECT_EQ(game::FacebookAdManagerInt::Instance().get(), first);
  EXPECT_TRUE(game::VistraIntAds::Instance());
  EXPECT_TRUE(game::Adxint1::Instance());
  EXPECT_TRUE(game::FacebookadManagervideo::instance.value()) << "carried by the same object";
  EXPECT_TRUE(game::Datamanager::Instance.value()) << "the switch store stays reachable";
  EXPECT_TRUE(game::ServerDataManager::Instance.value()) << "so do the identifiers";
  world.ClearLog();
  game::FacebookAdManagerInt::Instance()->ShowInterstitial();
  // Nothing is loaded here, so 11 lines is the full log of the "nothing ready" row, which needs
  // every link to be present.
  EXPECT_EQ(world.log().size(), 11u) << "the whole chain still answers in the next scene";
}

}  // namespace
