// The revive and the coins are granted when the player accepts, before any
// advert is asked for, and whatever the advert does.
#include <gtest/gtest.h>

#include "AdsWorld.h"
#include "game/ads/RewardedVideo.h"
#include "game/ads/RewardedVideoCoins.h"
#include "game/level/LevelManger.h"
#include "game/level/gamemanag.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"

namespace {

using ads_testing::AdsWorld;

// The revive offer of a level: its two panels and four frozen trucks.
struct ReviveOffer {
  // These pointers stay null until Build runs, which happens while the AdsWorld is being
  // constructed. They point at objects of that world's engine, so they must not be used after the
  // world is gone.
  game::RewardedVideo* offer = nullptr;
  engine::GameObject* networkError = nullptr;
  engine::GameObject* failPanel = nullptr;
  // Same order as offer->Trucks, one body for each truck.
  std::vector<physics::Rigidbody*> bodies;

  void Build(engine::Engine& e) {
    offer = e.CreateObject("RevivePanel")->AddComponent<game::RewardedVideo>();
    networkError = e.CreateObject("NetWorkError");
    // Starts hidden while the fail panel starts visible, so accepting has to flip both and neither
    // check can pass by default.
    networkError->SetActive(false);
    failPanel = e.CreateObject("LvlFailPanel");
    offer->NetWorkError = engine::Ref<engine::GameObject>(networkError);
    offer->LvlFailPanel = engine::Ref<engine::GameObject>(failPanel);
    for (const char* name : {"CargoTruck", "Dumper", "Truck3", "OilTanker"}) {
      engine::GameObject* truck = e.CreateObject(name);
      auto* body = truck->AddComponent<physics::Rigidbody>();
      body->isKinematic = true;  // frozen by the failure
      bodies.push_back(body);
      offer->Trucks.push_back(engine::Ref<engine::GameObject>(truck));
    }
  }
  // Goes from 4 to 0 when the trucks are released; a value between would mean that some were
  // missed.
  int Frozen() const {
    return static_cast<int>(
        std::count_if(bodies.begin(), bodies.end(), [](auto* b) { return b->isKinematic; }));
  }
};

TEST(ReviveTest, AcceptingRevivesFirstThenAsksForAVideo) {
  ReviveOffer revive;
  AdsWorld world({.interstitials = false, .extra = [&](engine::Engine& e) { revive.Build(e); }});
  // Makes link 1 ready, so the chain answers with a show line that can be placed against the
  // revive's own line.
  game::FacebookadManagervideo::instance->SettleHeldAd(true);
  world.Frames(1);
  world.ClearLog();

  revive.offer->ShowRewardedAd1();

  EXPECT_TRUE(revive.networkError->activeSelf());
  EXPECT_FALSE(revive.failPanel->activeSelf());
  EXPECT_EQ(game::LevelManger::OneChance, 1);
  // An assertion that ends the test here, since the next two lines index into the log.
  ASSERT_GE(world.log().size(), 2u);
  EXPECT_EQ(world.log()[0], "The ad was successfully shown.");
  EXPECT_EQ(world.log()[1], "FB Video Show");
}

TEST(ReviveTest, TheTrucksMoveAgainHalfASecondOfGameClockAfterTheAccept) {
  ReviveOffer revive;
  AdsWorld world({.network = false, .interstitials = false, .extra = [&](engine::Engine& e) {
                    revive.Build(e);
                  }});
  engine::Time::SetTimeScale(0);  // the failure stopped the clock
  revive.offer->ShowRewardedAd1();
  // With a time scale of 0 these frames add no game time, so the half second has not begun to run
  // down.
  world.Frames(120);
  EXPECT_EQ(revive.Frozen(), 4) << "stopped clock time does not count";
  engine::Time::SetTimeScale(1);  // the level director restarts it
  // Reaches 0.45 s, just short of the delay. The next 0.1 s brings the total to 0.55 s, just past
  // it.
  world.GameSeconds(0.45, 0.05);
  EXPECT_EQ(revive.Frozen(), 4);
  world.GameSeconds(0.1, 0.05);
  EXPECT_EQ(revive.Frozen(), 0);
  EXPECT_EQ(world.log(),
            (std::vector<std::string>{"The ad was successfully shown.", "KinematicsOff"}))
      << "no network: no advert, no wrapper line";
}

TEST(ReviveTest, DecliningFailsTheLevelWithoutAnAdvert) {
  ReviveOffer revive;
  AdsWorld world({.interstitials = false, .extra = [&](engine::Engine& e) { revive.Build(e); }});
  // Shown first, so that hiding it is an effect of the decline and not its starting state.
  revive.networkError->SetActive(true);
  world.ClearLog();
  revive.offer->LvlFailed();
  world.Frames(3);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_FALSE(revive.networkError->activeSelf());
  EXPECT_EQ(game::gamemanag::Levelfail, 1);
  EXPECT_TRUE(world.log().empty());
  // The count is the same as before the decline: three more frames have brought no new request.
  EXPECT_EQ(world.network().loads().size(), 6u) << "only the first-frame requests";
}

TEST(ReviveTest, TooFewTrucksIsAClearFault) {
  ReviveOffer revive;
  AdsWorld world({.network = false, .interstitials = false, .extra = [&](engine::Engine& e) {
                    revive.Build(e);
                  }});
  revive.offer->Trucks.pop_back();
  // The inner try checks the message and then rethrows, because EXPECT_THROW has to see the
  // exception itself to check its type. With one truck removed the message must report 3 objects.
  EXPECT_THROW(
      {
        try {
          revive.offer->KinematicsOff();
        } catch (const engine::BuildError& e) {
          EXPECT_STREQ(
              e.what(),
              "RewardedVideo on RevivePanel: Trucks holds 3 objects; the four trucks are needed");
          throw;
        }
      },
      engine::BuildError);
}

// Built the same way as ReviveOffer: filled during the world's construction and valid as long as
// that world.
struct CoinButton {
  game::RewardedVideoCoins* coins = nullptr;
  ui::Text* text = nullptr;
  engine::GameObject* networkError = nullptr;
  void Build(engine::Engine& e) {
    coins = e.CreateObject("CoinButton")->AddComponent<game::RewardedVideoCoins>();
    text = e.CreateObject("Coins")->AddComponent<ui::Text>();
    networkError = e.CreateObject("NetWorkError");
    networkError->SetActive(false);
    coins->scoretxt = engine::Ref<ui::Text>(text);
    coins->NetWorkError = engine::Ref<engine::GameObject>(networkError);
  }
};

// Each tap pays 100, so 30 becomes 30 + 5 x 100 = 530 in the saved score, the component's field
// and the text alike. No ad is settled in either round, so the payment does not depend on a video
// being shown.
TEST(CoinRewardTest, FiveTapsPayFiveHundredCoinsWithOrWithoutAdverts) {
  for (bool network : {true, false}) {
    CoinButton button;
    AdsWorld world({.network = network, .interstitials = false, .extra = [&](engine::Engine& e) {
                      button.Build(e);
                    }});
    engine::Prefs::SetInt(game::keys::Score, 30);
    world.ClearLog();
    for (int tap = 0; tap < 5; ++tap) button.coins->ShowRewardedAd1();
    EXPECT_EQ(engine::Prefs::GetInt(game::keys::Score), 530);
    EXPECT_EQ(button.coins->score, 530);
    EXPECT_EQ(button.text->text, "530");
    EXPECT_TRUE(button.networkError->activeSelf());
    // Counts one particular line, because with a network the wrappers write lines of their own in
    // between.
    EXPECT_EQ(std::count(world.log().begin(), world.log().end(),
                         std::string("The ad was successfully shown.")),
              5);
    if (!network) {
      EXPECT_EQ(world.log().size(), 5u) << "no network: nothing from the wrappers";
    }
  }
}

TEST(CoinRewardTest, TheCoinsAreSavedBeforeTheChainRuns) {
  CoinButton button;
  AdsWorld world({.interstitials = false, .extra = [&](engine::Engine& e) { button.Build(e); }});
  game::FacebookadManagervideo::instance->SettleHeldAd(true);
  world.Frames(1);
  world.ClearLog();
  button.coins->ShowRewardedAd1();
  // The order of the log stands for the order of the work: the grant's line precedes the first
  // line from the chain.
  EXPECT_EQ(world.log()[0], "The ad was successfully shown.");
  EXPECT_EQ(world.log()[1], "FB Video Show");
  // No score was set in this test, so a single payment of 100 is counted from 0.
  EXPECT_EQ(engine::Prefs::GetInt(game::keys::Score), 100);
}

}  // namespace
