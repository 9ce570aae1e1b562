// The Vistra SDK: placements ready themselves once the network is initialised,
// and listeners hear how each show ended.
#include <gtest/gtest.h>

#include "platform/ads/SimulatedNetwork.h"
#include "platform/ads/vistra/Advertisement.h"
#include "platform/ads/vistra/Placement.h"
#include "tests/support/Recorder.h"

namespace {

using ads::FillMode;
using ads::Service;
using ads::SimulatedNetwork;
using ads::vistra::Advertisement;
using ads::vistra::ShowResult;

// Records what Vistra listeners are told, as one line per callback, and checks those lines against
// initialisation, shows and failures. Advertisement is used through static calls and keeps the
// listener's address, so a test adds its listener and removes it before the listener goes away.
// Placements start loading with Initialize, and frames then deliver the ready, start, finish or
// error lines.
class NotingListener : public ads::vistra::Listener {
 public:
  std::vector<std::string> heard;
  void OnVistraAdsReady(const std::string& p) override { heard.push_back("ready " + p); }
  void OnVistraAdsDidError(const std::string& m) override { heard.push_back("error " + m); }
  void OnVistraAdsDidStart(const std::string& p) override { heard.push_back("start " + p); }
  void OnVistraAdsDidFinish(const std::string& p, ShowResult r) override {
    // Indexed by the enum's value, so the words must keep the order of ShowResult: 0 is failed, 1
    // skipped and 2 finished.
    static constexpr const char* kResults[] = {"failed", "skipped", "finished"};
    heard.push_back("finish " + p + " " + kResults[static_cast<int>(r)]);
  }
};

// The harness is a member, so its run has begun before the constructor body adds the listener. The
// destructor takes the listener out while it still exists, since members are destroyed after that
// body.
class VistraTest : public ::testing::Test {
 protected:
  VistraTest() {
    net.ResetSettings();
    Advertisement::AddListener(&listener);
  }
  ~VistraTest() override {
    Advertisement::RemoveListener(&listener);
    net.ResetSettings();
  }
  SimulatedNetwork& net = SimulatedNetwork::Get();
  testing_support::EngineHarness h;
  NotingListener listener;
};

TEST_F(VistraTest, NothingIsReadyBeforeInitialisation) {
  net.SetFill(Service::Vistra, FillMode::Ready);
  EXPECT_FALSE(Advertisement::IsReady("video"));
  // Even with the service set to fill, three frames change nothing until Initialize is called.
  h.Frames(3);
  EXPECT_FALSE(Advertisement::IsReady("video"));
  Advertisement::Initialize("4410251", true);
  h.Frames(2);
  EXPECT_TRUE(Advertisement::IsReady("video"));
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"ready video"}));
  EXPECT_EQ(Advertisement::appId(), "4410251");
  EXPECT_TRUE(Advertisement::testMode());
  // A second call with other values must leave the first app id in place.
  Advertisement::Initialize("other", false);
  EXPECT_EQ(Advertisement::appId(), "4410251") << "the first initialisation holds";
}

TEST(VistraShowTest, AShowEndsForTheListenersAndThePlacementLoadsAgain) {
  SimulatedNetwork& net = SimulatedNetwork::Get();
  net.ResetSettings();
  NotingListener listener;
  struct Case {
    bool closeEarly;
    bool tearDown;
    const char* finish;
  };
  // The three ways a show can end: left to run it finishes, closed by the player it is skipped,
  // and torn down it has failed.
  for (const Case& c :
       {Case{false, false, "finish video finished"}, Case{true, false, "finish video skipped"},
        Case{false, true, "finish video failed"}}) {
    testing_support::EngineHarness run;  // a fresh run: the network starts uninitialised
    Advertisement::AddListener(&listener);
    listener.heard.clear();
    Advertisement::Initialize("app", false);
    // The reset settings leave a headless placement pending, so the test readies it by hand.
    net.SetPlacementReady("video", true);
    run.Frames(1);
    Advertisement::Show("video");
    // No frame has run since Show, so the placement stops being ready within that call.
    EXPECT_FALSE(Advertisement::IsReady("video"));
    run.Frames(1);
    if (c.closeEarly) net.CloseShown();
    if (c.tearDown) net.TearDownShown();
    // Goes past the full length even when the show ended early, so a second finish line would
    // break the comparison.
    run.Frames(static_cast<int>(net.showSeconds() * 10) + 2, 0.1);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"ready video", "start video", c.finish}));
    EXPECT_EQ(net.VistraPlacement("video").state(), ads::AdState::Loading)
        << "headless default: pending again";
    Advertisement::RemoveListener(&listener);
  }
}

TEST_F(VistraTest, APlacementFirstAskedAboutLongAfterInitialisationIsAlreadyLoaded) {
  net.SetFill(Service::Vistra, FillMode::Ready);
  net.SetLatency(Service::Vistra, 1.0);
  Advertisement::Initialize("app", false);
  // Twenty frames make 2 s, twice the latency, and the first question about the placement comes
  // after them. It must answer true at once, so the load time counts from Initialize and not from
  // the asking.
  h.Frames(20, 0.1);
  EXPECT_TRUE(Advertisement::IsReady("late")) << "loading since the initialisation";
}

TEST_F(VistraTest, ShowingAPlacementThatIsNotReadyFailsAtOnce) {
  Advertisement::Initialize("app", false);
  Advertisement::Show("video");
  h.Frames(1);
  // The listener hears a failed finish with no start before it, and the show is not counted.
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"finish video failed"}));
  EXPECT_EQ(net.shownCount(), 0);
}

TEST_F(VistraTest, AFailingServiceReportsAnError) {
  net.SetFill(Service::Vistra, FillMode::Fail);
  Advertisement::Initialize("app", false);
  EXPECT_FALSE(Advertisement::IsReady("video"));
  h.Frames(1);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"error No fill"}));
}

TEST_F(VistraTest, ARemovedListenerHearsNothing) {
  Advertisement::Initialize("app", false);
  // The fixture's destructor removes the same listener again, so removing one that is no longer
  // there has to be harmless.
  Advertisement::RemoveListener(&listener);
  net.SetPlacementReady("video", true);
  h.Frames(1);
  EXPECT_TRUE(listener.heard.empty());
}

}  // namespace
