// The simulated ad network: how loads end, what a show does, when events
// arrive, and what a new run keeps.
#include "platform/ads/SimulatedNetwork.h"

#include <gtest/gtest.h>

#include "platform/ads/admob/InterstitialAd.h"
#include "platform/ads/admob/RewardedAd.h"
#include "tests/support/Recorder.h"

namespace {

using ads::AdState;
using ads::FillMode;
using ads::Service;
using ads::SimulatedNetwork;

// Exercises the simulated network through AdMob-style ads: how a load is settled, when its events
// arrive, and how a show ends. Interstitial() builds an ad whose events are appended to a shared
// list, and tests compare that list with the exact sequence they expect. A load or show starts
// with a call, but its events come with a later frame, so tests step h before looking. The network
// is one object shared by the tests, so its settings are reset on both sides of each fixture test.
class SimulatedNetworkTest : public ::testing::Test {
 protected:
  SimulatedNetworkTest() { net.ResetSettings(); }
  ~SimulatedNetworkTest() override { net.ResetSettings(); }

  // An AdMob interstitial that notes its events.
  std::shared_ptr<ads::admob::InterstitialAd> Interstitial(
      const std::string& unit = "ca-app-pub-1/2") {
    auto ad = ads::admob::InterstitialAd::Create(unit);
    ad->OnAdLoaded += [this] { events.push_back("loaded"); };
    ad->OnAdFailedToLoad += [this](std::string e) { events.push_back("failed: " + e); };
    ad->OnAdOpening += [this] { events.push_back("opening"); };
    ad->OnAdClosed += [this] { events.push_back("closed"); };
    return ad;
  }

  SimulatedNetwork& net = SimulatedNetwork::Get();
  testing_support::EngineHarness h;
  std::vector<std::string> events;
};

TEST_F(SimulatedNetworkTest, EachServiceEndsItsLoadsAsItsFillModeSays) {
  struct Case {
    const char* unit;  // AdX units start with '/'
    Service service;
    FillMode fill;
    AdState state;
    std::vector<std::string> events;
  };
  // The unit string picks the service and the fill mode picks the end state. A pending load stays
  // in Loading and sends no event, which is why its expected list is empty.
  const Case cases[] = {
      {"ca-app-pub-1/2", Service::AdMob, FillMode::Ready, AdState::Ready, {"loaded"}},
      {"ca-app-pub-1/2", Service::AdMob, FillMode::Fail, AdState::Failed, {"failed: No fill"}},
      {"ca-app-pub-1/2", Service::AdMob, FillMode::Pending, AdState::Loading, {}},
      {"/123/adx", Service::AdX, FillMode::Ready, AdState::Ready, {"loaded"}},
      {"/123/adx", Service::AdX, FillMode::Fail, AdState::Failed, {"failed: No fill"}},
  };
  for (const Case& c : cases) {
    // Clears the fill modes left by the previous case before this one sets its own.
    net.ResetSettings();
    // The other SDK service fills the opposite way, so a mix-up shows.
    net.SetFill(c.service == Service::AdMob ? Service::AdX : Service::AdMob, FillMode::Fail);
    net.SetFill(c.service, c.fill);
    events.clear();
    auto ad = Interstitial(c.unit);
    EXPECT_EQ(ad->service(), c.service);
    ad->LoadAd({});
    EXPECT_TRUE(events.empty()) << "events never arrive inside the call";
    h.Frames(2);
    EXPECT_EQ(ad->state(), c.state) << c.unit << " " << ads::FillModeName(c.fill);
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(SimulatedNetworkTest, HeadlessLoadsStayPendingUntilTheAdIsSettled) {
  auto ad = Interstitial();
  ad->LoadAd({});
  // However many frames pass, the default settings never end a headless load; it takes the Settle
  // call below.
  h.Frames(600);
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(net.Settle(*ad, true));
  // Settle decides the outcome but does not deliver it: the list stays empty until the next frame.
  EXPECT_TRUE(events.empty());
  h.Frames(1);
  EXPECT_TRUE(ad->IsLoaded());
  EXPECT_EQ(events, (std::vector<std::string>{"loaded"}));
  EXPECT_FALSE(net.Settle(*Interstitial(), true)) << "an ad never loaded cannot be settled";
}

TEST_F(SimulatedNetworkTest, ALoadEndsWhenItsLatencyHasPassedInRealTime) {
  net.SetFill(Service::AdMob, FillMode::Ready);
  net.SetLatency(Service::AdMob, 0.5);
  auto ad = Interstitial();
  ad->LoadAd({});
  engine::Time::SetTimeScale(0);  // the game clock does not matter
  // Four frames make 0.4 s, short of the 0.5 s latency; the two after them bring it to 0.6 s, past
  // it.
  h.Frames(4, 0.1);
  EXPECT_EQ(ad->state(), AdState::Loading);
  h.Frames(2, 0.1);
  EXPECT_EQ(ad->state(), AdState::Ready);
}

TEST_F(SimulatedNetworkTest, TheFillRateDrawsFromTheSeed) {
  net.SetFill(Service::AdMob, FillMode::Ready);
  net.SetFillRate(Service::AdMob, 0.5);
  auto outcomes = [&] {
    // Seeding inside the lambda restarts the draws on each call, so the two runs of 32 loads can
    // be compared element by element.
    net.SetSeed(Service::AdMob, 7);
    std::vector<bool> filled;
    for (int i = 0; i < 32; ++i) {
      auto ad = Interstitial();
      ad->LoadAd({});
      h.Frames(1);
      filled.push_back(ad->IsLoaded());
    }
    return filled;
  };
  const auto first = outcomes();
  EXPECT_EQ(outcomes(), first) << "the same seed, the same fills";
  const auto fills = std::count(first.begin(), first.end(), true);
  // Half of 32 is 16, so the wide band of 5 to 27 fills checks that the rate gives a mix without
  // depending on one exact count.
  EXPECT_GT(fills, 4);
  EXPECT_LT(fills, 28);
}

// The played game: every service fills a second or two after the request,
// and not every time.
TEST_F(SimulatedNetworkTest, LikeRealServicesAnAdvertIsReadySoonAfterItsRequest) {
  net.FillLikeRealServices();
  for (int s = 0; s < ads::kServiceCount; ++s) {
    const auto& settings = net.settings(static_cast<Service>(s));
    EXPECT_EQ(settings.fill, FillMode::Ready) << s;
    EXPECT_GE(settings.latency, 1.0) << s;
    EXPECT_LE(settings.latency, 2.0) << s;
  }
  int filled = 0;
  for (int i = 0; i < 40; ++i) {
    auto ad = Interstitial();
    ad->LoadAd({});
    // Six frames reach 0.6 s, before the shortest latency accepted above, and ten more reach 1.6
    // s. The AdMob latency therefore has to end by 1.6 s, which is tighter than the 2.0 s limit
    // checked for the services in general.
    h.Frames(6, 0.1);
    EXPECT_EQ(ad->state(), AdState::Loading) << "ready before a second had passed";
    h.Frames(10, 0.1);
    EXPECT_NE(ad->state(), AdState::Loading) << "still loading after 1.6 s";
    filled += ad->IsLoaded() ? 1 : 0;
  }
  // The fill count must lie between 29 and 39 of 40: above 70 percent, yet with at least one
  // request refused.
  EXPECT_GT(filled, 28) << "most requests fill";
  EXPECT_LT(filled, 40) << "now and then one does not";
}

TEST_F(SimulatedNetworkTest, AShownAdvertOpensCountsDownAndClosesByItselfHeadless) {
  auto ad = Interstitial();
  ad->LoadAd({});
  net.Settle(*ad, true);
  h.Frames(1);
  // Forgets the loaded event, so the lists below hold the show's events alone.
  events.clear();
  ad->Show();
  EXPECT_EQ(net.showing(), ad.get());
  EXPECT_EQ(net.shownCount(), 1);
  h.Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"opening"}));
  // Stops just short of the end: for a 5 s show this is 48 frames, or 4.8 s, and the three frames
  // that follow carry it past 5 s.
  h.Frames(static_cast<int>(net.showSeconds() * 10) - 2, 0.1);
  EXPECT_EQ(net.showing(), ad.get()) << "still counting down";
  h.Frames(3, 0.1);
  EXPECT_EQ(net.showing(), nullptr);
  EXPECT_EQ(ad->state(), AdState::Closed);
  EXPECT_EQ(events, (std::vector<std::string>{"opening", "closed"}));
}

TEST_F(SimulatedNetworkTest, OneAdvertAtATime) {
  auto first = Interstitial(), second = Interstitial();
  for (auto& ad : {first, second}) {
    ad->LoadAd({});
    net.Settle(*ad, true);
  }
  h.Frames(1);
  first->Show();
  // Asks for a second show while the first is on screen; it must neither replace the first nor add
  // to the count.
  second->Show();
  EXPECT_EQ(net.showing(), first.get());
  EXPECT_EQ(net.shownCount(), 1);
  EXPECT_TRUE(second->IsLoaded()) << "the refused one stays ready";
}

TEST_F(SimulatedNetworkTest, TheNetworkKeepsAnAdAliveWhileItLoadsOrShows) {
  auto ad = Interstitial();
  ad->LoadAd({});
  // The raw pointer stays valid after the reset below because the network still holds the loading
  // ad; without that hold, the uses that follow would touch freed memory.
  const ads::AdUnit* raw = ad.get();
  ad.reset();  // the owner lets go, as a replaced ad is
  // Finds the load by serial in the network's own list, which shows it is still tracked after its
  // owner let go.
  ASSERT_EQ(net.loads().back().serial, raw->serial());
  net.Settle(const_cast<ads::AdUnit&>(*raw), true);
  h.Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded"}));
}

TEST_F(SimulatedNetworkTest, ADestroyedAdGetsNothingMore) {
  auto ad = Interstitial();
  ad->LoadAd({});
  net.Settle(*ad, true);
  // The load is already settled but no frame has delivered it, so Destroy has to hold back an
  // event that is on its way.
  ad->Destroy();
  h.Frames(2);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(SimulatedNetworkTest, ARewardedVideoWatchedToItsEndEarnsTheRewardBeforeTheClose) {
  struct Case {
    bool watchToEnd;
    std::vector<std::string> events;
  };
  for (const Case& c :
       {Case{true, {"opening", "reward 10 coins", "closed"}}, Case{false, {"opening", "closed"}}}) {
    events.clear();
    auto ad = ads::admob::RewardedAd::Create("ca-app-pub-1/3");
    ad->OnAdOpening += [this] { events.push_back("opening"); };
    ad->OnUserEarnedReward += [this](ads::admob::Reward r) {
      events.push_back("reward " + std::to_string(static_cast<int>(r.Amount)) + " " + r.Type);
    };
    ad->OnAdClosed += [this] { events.push_back("closed"); };
    ad->LoadAd({});
    net.Settle(*ad, true);
    h.Frames(1);
    ad->Show();
    h.Frames(1);
    if (!c.watchToEnd) net.CloseShown();  // the player closes it early
    // Runs the full length even after an early close, so a late reward or a second close would
    // show up in the list.
    h.Frames(static_cast<int>(net.showSeconds() * 10) + 2, 0.1);
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(SimulatedNetworkTest, ARewardedAdThatCannotShowSaysWhy) {
  std::vector<std::string> messages;
  auto ad = ads::admob::RewardedAd::Create("ca-app-pub-1/3");
  ad->OnAdFailedToShow += [&](std::string m) { messages.push_back(m); };
  ad->LoadAd({});
  // The load was never settled, so the ad is still loading and the show is refused with the
  // kNotReady message.
  ad->Show();
  h.Frames(1);
  EXPECT_EQ(messages, (std::vector<std::string>{ads::admob::RewardedAd::kNotReady}));
}

// Uses plain TEST because it needs two harnesses in turn, one for each run, and the fixture would
// already hold one.
TEST(SimulatedNetworkRunTest, ANewRunStartsEmptyAndKeepsTheSettings) {
  SimulatedNetwork& net = SimulatedNetwork::Get();
  net.ResetSettings();
  net.SetFill(Service::AdMob, FillMode::Ready);
  {
    // This scope ends with the advert still on screen, so the next run has a show and a count to
    // clear.
    testing_support::EngineHarness first;
    auto ad = ads::admob::InterstitialAd::Create("ca-app-pub-1/2");
    ad->LoadAd({});
    first.Frames(1);
    ad->Show();
    ASSERT_EQ(net.shownCount(), 1);
  }
  testing_support::EngineHarness second;
  EXPECT_EQ(net.shownCount(), 0);
  EXPECT_EQ(net.showing(), nullptr);
  EXPECT_TRUE(net.loads().empty());
  // The fill mode was set before the first run and survives into the second, while shows and loads
  // do not.
  EXPECT_EQ(net.settings(Service::AdMob).fill, FillMode::Ready);
  net.ResetSettings();
}

TEST(ServiceNamesTest, NamesReadBack) {
  // Each name must parse back to the value it came from, so a printed service or mode can be read
  // in again.
  for (Service s : {Service::AdMob, Service::AdX, Service::Audience, Service::Vistra})
    EXPECT_EQ(ads::ParseService(ads::ServiceName(s)), s);
  for (FillMode m : {FillMode::Ready, FillMode::Fail, FillMode::Pending})
    EXPECT_EQ(ads::ParseFillMode(ads::FillModeName(m)), m);
  EXPECT_EQ(ads::ParseService("facebook"), std::nullopt);
  EXPECT_EQ(ads::ParseFillMode("later"), std::nullopt);
  // A leading slash marks an AdX unit; a unit without one counts as AdMob.
  EXPECT_EQ(ads::ServiceOfAdmobUnit("/6499/example/interstitial"), Service::AdX);
  EXPECT_EQ(ads::ServiceOfAdmobUnit("ca-app-pub-3940256099942544/1033173712"), Service::AdMob);
  EXPECT_EQ(ads::ServiceOfAdmobUnit(""), Service::AdMob);
}

}  // namespace
