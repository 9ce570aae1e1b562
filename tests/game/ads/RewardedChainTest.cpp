// The rewarded-video chain: which links hold a ready ad decides what one call
// shows, logs (exactly, in order) and refills.
#include <gtest/gtest.h>

#include <algorithm>

#include "AdsWorld.h"

namespace {

using ads_testing::AdsWorld;

// Link 1 and link 2 write kRequest, kLoading and kNotLoaded when they hold no ready ad. This
// longer line is expected just once, when no link in the chain has anything to show.
constexpr const char* kNotReady =
    "Rewarded video is not ready at the moment! Please try again later!";
constexpr const char* kRequest = "FB Video Request";
constexpr const char* kLoading = "Loading rewardedVideo ad...";
constexpr const char* kNotLoaded = "Ad not loaded. Click load to request an ad.";

// One row of the table. Link numbers in ready and refilled count from 1, so code that indexes an
// array with them subtracts 1. The lines must match the log exactly, in order and in number.
struct ChainCase {
  std::vector<int> ready;
  std::vector<std::string> lines;
  std::vector<int> refilled;
  // Number of videos the fake network has shown by the end of the call: 0 when nothing was ready,
  // otherwise 1, even when two links were ready.
  int shown;
};

// A later link's lines come before an earlier one's. With only link 2 ready, its "FB Video Show"
// and kLoading come first, and then link 1, which had nothing, writes its three request lines.
// Refilling stops at the link that shows: with 5 and 6 ready, links 1 to 5 get new ads and 6 keeps
// the one it holds. From link 3 on, the showing link adds no line of its own during the call.
const ChainCase kCases[] = {
    {{},
     {kNotReady, kRequest, kLoading, kNotLoaded, kRequest, kLoading, kNotLoaded},
     {1, 2, 3, 4, 5, 6},
     0},
    {{1}, {"FB Video Show", kLoading}, {1}, 1},
    {{2}, {"FB Video Show", kLoading, kRequest, kLoading, kNotLoaded}, {1, 2}, 1},
    {{3}, {kRequest, kLoading, kNotLoaded, kRequest, kLoading, kNotLoaded}, {1, 2, 3}, 1},
    {{5}, {kRequest, kLoading, kNotLoaded, kRequest, kLoading, kNotLoaded}, {1, 2, 3, 4, 5}, 1},
    {{5, 6}, {kRequest, kLoading, kNotLoaded, kRequest, kLoading, kNotLoaded}, {1, 2, 3, 4, 5}, 1},
    {{7}, {kRequest, kLoading, kNotLoaded, kRequest, kLoading, kNotLoaded}, {1, 2, 3, 4, 5, 6}, 1},
};

class RewardedChainTest : public ::testing::TestWithParam<ChainCase> {};

// Calls link 1 alone and lets the chain pass the call on. No frame runs between the call and the
// checks, so the expected lines are those written during the call itself; callbacks that arrive
// with a later frame are not among them.
TEST_P(RewardedChainTest, OneCallLogsShowsAndRefills) {
  const ChainCase& c = GetParam();
  AdsWorld world({.interstitials = false});
  auto links = ads_testing::RewardedLinks();
  for (int link : c.ready) ASSERT_TRUE(links[link - 1]->SettleHeldAd(true)) << "link " << link;
  world.Frames(1);
  // Taken after the ready ads have settled and before the call, so a changed serial can only come
  // from the call.
  const auto before = ads_testing::HeldSerials(links);
  // Drops what loading the ads has logged, which would otherwise stand ahead of the expected
  // lines.
  world.ClearLog();

  game::FacebookadManagervideo::instance->ShowRewardedVideo();

  EXPECT_EQ(world.log(), c.lines);
  const auto after = ads_testing::HeldSerials(links);
  for (int link = 1; link <= 6; ++link) {
    const bool refilled = std::find(c.refilled.begin(), c.refilled.end(), link) != c.refilled.end();
    // Checks both directions: a listed link must hold a different ad, and an unlisted one must
    // still hold the same ad. Link 7 is outside the loop, so its own refill is not compared.
    EXPECT_EQ(after[link - 1] != before[link - 1], refilled) << "link " << link;
  }
  EXPECT_EQ(world.network().shownCount(), c.shown);
}

// Names follow the position in kCases, Case0 to Case6, so Case4 is the row with link 5 ready.
// Inserting a row renames those after it.
INSTANTIATE_TEST_SUITE_P(Links, RewardedChainTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// Each gate closes one condition and leaves the other open, so either one alone must be enough to
// stop the call.
TEST(RewardedGateTest, IsadsZeroOrNoNetworkDoesNothingAtAll) {
  struct Gate {
    bool network;
    int isads;
  };
  for (Gate g : {Gate{true, 0}, Gate{false, 1}}) {
    AdsWorld world({.network = g.network, .interstitials = false, .isads = g.isads});
    for (auto* link : ads_testing::RewardedLinks()) link->SettleHeldAd(true);
    world.Frames(1);
    world.ClearLog();
    game::FacebookadManagervideo::instance->ShowRewardedVideo();
    // Frames after the call give a late callback the chance to log, so the empty log covers more
    // than the call itself.
    world.Frames(3);
    EXPECT_TRUE(world.log().empty()) << "network " << g.network << " isads " << g.isads;
    EXPECT_EQ(world.network().shownCount(), 0);
  }
}

TEST(RewardedFlowTest, BothAdmobLinksAlwaysAskForAdmobVideoId1) {
  AdsWorld world({.interstitials = false});
  // No ad has been settled, so each call runs through the chain as in the first table row and
  // refills the links. The units checked below are therefore those of repeated requests, not just
  // of the first one.
  for (int i = 0; i < 3; ++i) game::FacebookadManagervideo::instance->ShowRewardedVideo();
  const std::string& unit = game::ServerDataManager::Instance->AdmobVideoId1;
  // The casts give both wrappers one pointer type, which the braced list needs to deduce its
  // element type.
  for (game::AdSlot* link : {static_cast<game::AdSlot*>(game::AdmobVdo::Instance.value().get()),
                             static_cast<game::AdSlot*>(game::AdmobVdo1::Instance.value().get())}) {
    EXPECT_EQ(link->heldAd()->unit(), unit);
  }
  // Units hands out pointers to strings, so the held unit is compared by value. Any entry of the
  // list is accepted, because the test does not fix which one is picked.
  const auto adx = game::ServerDataManager::Instance->Units(game::UnitList::AdxVideo);
  const std::string& picked = game::Adxvdo::Instance->heldAd()->unit();
  EXPECT_TRUE(
      std::any_of(adx.begin(), adx.end(), [&](const std::string* u) { return *u == picked; }));
}

TEST(RewardedFlowTest, AnAdmobVideoEarnsOnlyALogLine) {
  AdsWorld world({.interstitials = false});
  // A non-zero start makes a change visible: the log speaks of 10 coins, yet the score must still
  // read 40 and not 50.
  engine::Prefs::SetInt(game::keys::Score, 40);
  game::AdmobVdo::Instance->SettleHeldAd(true);
  world.Frames(1);
  world.ClearLog();
  game::AdmobVdo::Instance->ShowRewardAdd();
  world.Frames(1);
  // Runs just past the length of the video, so that the reward and the close both arrive.
  world.GameSeconds(world.network().showSeconds() + 0.1);
  EXPECT_EQ(world.log(),
            (std::vector<std::string>{"HandleRewardedAdOpening event received",
                                      "HandleRewardedAdRewarded event received for 10 coins",
                                      "HandleRewardedAdClosed event received"}));
  EXPECT_EQ(engine::Prefs::GetInt(game::keys::Score), 40);
  EXPECT_EQ(world.network().loads().back().unit, game::ServerDataManager::Instance->AdmobVideoId1)
      << "the close asks for a fresh ad";
}

TEST(RewardedFlowTest, AnAudienceVideoLogsEachCallback) {
  AdsWorld world({.interstitials = false});
  auto* fb = game::FacebookadManagervideo::instance.value().get();
  fb->SettleHeldAd(true);
  world.Frames(1);
  EXPECT_EQ(world.log().back(), "Ad loaded and is valid. Click show to present!");
  EXPECT_TRUE(fb->isLoaded);
  world.ClearLog();
  fb->ShowRewardedVideo();
  world.Frames(1);
  world.GameSeconds(world.network().showSeconds() + 0.1);
  // kLoading follows the show line directly, ahead of the impression: this wrapper asks for its
  // next ad when it shows one, while the AdMob wrapper above does so on close.
  EXPECT_EQ(world.log(),
            (std::vector<std::string>{
                "FB Video Show", kLoading, "RewardedVideo ad logged impression.",
                "Rewarded video ad validated by server", "Rewarded video ad did close."}));
  EXPECT_TRUE(fb->didClose);
  // By now heldAd is the replacement requested during the show, so the close must not dispose it.
  EXPECT_FALSE(fb->heldAd()->disposed()) << "the fresh ad is kept";
}

TEST(RewardedFlowTest, AVideoTornDownWithoutACloseSaysSo) {
  AdsWorld world({.interstitials = false});
  auto* fb = game::FacebookadManagervideo::instance.value().get();
  fb->SettleHeldAd(true);
  world.Frames(1);
  fb->ShowRewardedVideo();
  world.Frames(1);
  // Cleared once the video is up, leaving just the lines caused by the teardown.
  world.ClearLog();
  world.network().TearDownShown();
  world.Frames(1);
  EXPECT_EQ(world.log(), (std::vector<std::string>{
                             "Rewarded video activity destroyed without being closed first.",
                             "Game should resume. User should not get a reward."}));
}

TEST(RewardedFlowTest, AFailedLoadIsLoggedTwice) {
  AdsWorld world({.interstitials = false});
  world.ClearLog();
  // Passing false settles the load as a failure. One of the two lines carries the network's error
  // text, the other is fixed.
  game::FacebookadManagervideo1::instance->SettleHeldAd(false);
  world.Frames(1);
  EXPECT_EQ(world.log(), (std::vector<std::string>{
                             "RewardedVideo ad failed to load with error: No fill",
                             "RewardedVideo ad failed to load. Check console for details."}));
}

TEST(RewardedFlowTest, AVistraVideoEndedByAnErrorWarns) {
  AdsWorld world({.interstitials = false});
  game::VistraVideoAds::Instance()->SettleHeldAd(true);
  world.Frames(1);
  game::VistraVideoAds::Instance()->ShowRewardedVideo();
  world.Frames(1);
  world.ClearLog();
  // The same teardown as for the Audience video, but this wrapper reports it with a single line of
  // its own.
  world.network().TearDownShown();
  world.Frames(1);
  EXPECT_EQ(world.log(), (std::vector<std::string>{"The ad did not finish due to an error."}));
}

TEST(RewardedRegistrationTest, TheLatestWrapperIsRegisteredAndADeadOneIsNeverCalled) {
  AdsWorld world({.interstitials = false});
  engine::GameObject* level = world.engine().CreateObject("LevelAds");
  auto* latest = level->AddComponent<game::AdmobVdo>();
  // Registration happens as the component is added, with no frame needed, and replaces the wrapper
  // the world had set up.
  EXPECT_EQ(game::AdmobVdo::Instance.value().get(), latest);
  engine::DestroyImmediate(level);
  world.ClearLog();
  game::FacebookadManagervideo::instance->ShowRewardedVideo();
  // Links 1 and 2 write their three lines each. kNotReady is absent because the call stops at link
  // 3 and does not reach the end of the chain; the earlier wrapper does not take its place again.
  EXPECT_EQ(world.log(), (std::vector<std::string>{kRequest, kLoading, kNotLoaded, kRequest,
                                                   kLoading, kNotLoaded}))
      << "the dead link 3 is not called, so the call goes no further";
}

TEST(RewardedRegistrationTest, AnAudienceWrapperDisposesItsAdWhenDestroyed) {
  AdsWorld world({.interstitials = false});
  engine::GameObject* level = world.engine().CreateObject("LevelAds");
  auto* wrapper = level->AddComponent<game::FacebookadManagervideo1>();
  // One frame is enough for the new wrapper to request the ad it holds.
  world.Frames(1);
  // Shares ownership of the ad so that it outlives the wrapper and can still be asked whether it
  // was disposed. The const cast is needed because heldAd gives const access.
  auto ad = std::const_pointer_cast<ads::AdUnit>(wrapper->heldAd()->shared_from_this());
  world.ClearLog();
  engine::DestroyImmediate(level);
  EXPECT_TRUE(ad->disposed());
  EXPECT_EQ(world.log(), (std::vector<std::string>{"RewardedVideoAdTest was destroyed!"}));
}

}  // namespace
