// The Audience Network SDK objects: callbacks go out through the scene object
// they are registered with, and stop once disposed or once that object goes.
#include <gtest/gtest.h>

#include "platform/ads/SimulatedNetwork.h"
#include "platform/ads/audience/AdSettings.h"
#include "platform/ads/audience/InterstitialAd.h"
#include "platform/ads/audience/RewardedVideoAd.h"
#include "tests/support/Recorder.h"

namespace {

using ads::SimulatedNetwork;

// Drives Audience Network ads through load, show and end, and compares the exact order of the
// callbacks they send. Video() wires a rewarded ad to append one word per callback to events, and
// Shown() takes it to the point where it is on screen. A test must register the ad with owner
// first, because callbacks travel through that scene object. Frames deliver the events, so
// expectations follow a call to h.Frames.
class AudienceNetworkTest : public ::testing::Test {
 protected:
  AudienceNetworkTest() { net.ResetSettings(); }
  ~AudienceNetworkTest() override { net.ResetSettings(); }

  std::shared_ptr<ads::audience::RewardedVideoAd> Video() {
    auto ad = ads::audience::RewardedVideoAd::Create("placement");
    ad->rewardedVideoAdDidLoad = [this] { events.push_back("load"); };
    ad->rewardedVideoAdDidFailWithError = [this](const std::string& e) {
      events.push_back("error " + e);
    };
    ad->rewardedVideoAdWillLogImpression = [this] { events.push_back("impression"); };
    ad->rewardedVideoAdDidSucceed = [this] { events.push_back("succeed"); };
    ad->rewardedVideoAdDidFail = [this] { events.push_back("fail"); };
    ad->rewardedVideoAdDidClose = [this] { events.push_back("close"); };
    ad->rewardedVideoAdActivityDestroyed = [this] { events.push_back("destroyed"); };
    return ad;
  }
  // Loads, settles as filled, shows.
  void Shown(const std::shared_ptr<ads::audience::RewardedVideoAd>& ad) {
    // The order matters: the load is settled as filled, a frame makes the ad ready for Show, and a
    // second frame delivers the impression. A failed ASSERT_TRUE returns from this helper alone,
    // not from the test that called it.
    ad->LoadAd();
    net.Settle(*ad, true);
    h.Frames(1);
    ASSERT_TRUE(ad->Show());
    h.Frames(1);
  }

  SimulatedNetwork& net = SimulatedNetwork::Get();
  testing_support::EngineHarness h;
  // Made by the harness's engine, so h has to be declared above it.
  engine::GameObject* owner = h.engine.CreateObject("Wrapper");
  std::vector<std::string> events;
};

TEST_F(AudienceNetworkTest, AVideoWatchedToItsEndIsValidatedThenCloses) {
  auto ad = Video();
  ad->RegisterGameObject(*owner);
  Shown(ad);
  // The frames cover the whole show plus 0.2 s to spare; a 5 s show would get 52 frames of 0.1 s.
  h.Frames(static_cast<int>(net.showSeconds() * 10) + 2, 0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"load", "impression", "succeed", "close"}));
}

TEST_F(AudienceNetworkTest, AVideoClosedEarlyFailsValidation) {
  auto ad = Video();
  ad->RegisterGameObject(*owner);
  Shown(ad);
  net.CloseShown();
  h.Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"load", "impression", "fail", "close"}));
}

TEST_F(AudienceNetworkTest, AVideoWhoseScreenGoesReportsTheActivityDestroyed) {
  auto ad = Video();
  ad->RegisterGameObject(*owner);
  Shown(ad);
  // Unlike an early close, a teardown gives neither a validation result nor a close, just the
  // destroyed callback.
  net.TearDownShown();
  h.Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"load", "impression", "destroyed"}));
}

TEST_F(AudienceNetworkTest, NoCallbacksWithoutALiveRegistration) {
  auto unregistered = Video();
  unregistered->LoadAd();
  // Settled as unfilled, which would add an error line to events if the ad were registered.
  net.Settle(*unregistered, false);
  h.Frames(1);
  EXPECT_TRUE(events.empty());

  auto registered = Video();
  registered->RegisterGameObject(*owner);
  registered->LoadAd();
  // The object goes while the load is still pending, so the fill settled below has nowhere to
  // report to.
  engine::DestroyImmediate(owner);
  net.Settle(*registered, true);
  h.Frames(2);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(registered->disposed()) << "the SDK lets go of an ad whose object went";
}

TEST_F(AudienceNetworkTest, ADisposedAdIsNotValidAndStaysQuiet) {
  auto ad = ads::audience::InterstitialAd::Create("placement");
  int loads = 0;
  ad->interstitialAdDidLoad = [&] { ++loads; };
  ad->RegisterGameObject(*owner);
  ad->LoadAd();
  net.Settle(*ad, true);
  // Disposing comes after the settle but before the frame that would deliver it, so an event
  // already on its way must be dropped too.
  ad->Dispose();
  h.Frames(2);
  EXPECT_EQ(loads, 0);
  EXPECT_FALSE(ad->IsValid());
  EXPECT_FALSE(ad->Show());
}

TEST_F(AudienceNetworkTest, TheSdkKeepsARegisteredAdTheGameLetGoOf) {
  int loads = 0;
  // A weak pointer watches the ad without keeping it alive, so a successful lock below proves that
  // something else holds it.
  std::weak_ptr<ads::audience::InterstitialAd> kept;
  {
    auto ad = ads::audience::InterstitialAd::Create("placement");
    ad->interstitialAdDidLoad = [&] { ++loads; };
    ad->RegisterGameObject(*owner);
    ad->LoadAd();
    kept = ad;
  }  // replaced by a newer request, say
  auto ad = kept.lock();
  ASSERT_TRUE(ad) << "held for its scene object";
  net.Settle(*ad, true);
  // Drops the test's own reference again, so the load event has to arrive on the SDK's hold alone.
  ad.reset();
  h.Frames(1);
  EXPECT_EQ(loads, 1);
}

TEST_F(AudienceNetworkTest, TestDevicesAreRecordedForTheRun) {
  ads::audience::AdSettings::AddTestDevice("device-1");
  EXPECT_EQ(ads::audience::AdSettings::TestDevices(), (std::vector<std::string>{"device-1"}));
}

}  // namespace
