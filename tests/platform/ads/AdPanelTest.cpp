// In the window a shown advert is a full-screen panel over everything, naming
// its service and unit, with a countdown and then a close button.
#include "platform/ads/AdPanel.h"

#include <gtest/gtest.h>

#include "platform/ads/SimulatedNetwork.h"
#include "platform/ads/admob/InterstitialAd.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "tests/support/Recorder.h"

namespace {

using ads::SimulatedNetwork;

// Puts a simulated interstitial on its panel and follows it from countdown to close. The
// constructor turns panels on, then loads, settles and shows the advert, so a test body starts
// with the panel already up. Tests then pass time in frames and compare the panel's labels, the
// network's showing advert and the count of close events.
class AdPanelTest : public ::testing::Test {
 protected:
  AdPanelTest() {
    net.ResetSettings();
    net.SetPanels(true);
    ad = ads::admob::InterstitialAd::Create("/6499/trelvane/int");
    ad->OnAdClosed += [this] { ++closes; };
    ad->LoadAd({});
    // Show needs a ready advert, so the load is settled as filled and one frame delivers the
    // result.
    net.Settle(*ad, true);
    h.Frames(1);
    ad->Show();
  }
  ~AdPanelTest() override { net.ResetSettings(); }
  engine::GameObject* Panel() { return engine::GameObject::Find("AdPanel"); }
  std::string TextOf(const char* child) {
    for (auto* t : Panel()->GetComponentsInChildren<ui::Text>(true))
      if (t->gameObject().name == child) return t->text;
    return "(none)";
  }

  SimulatedNetwork& net = SimulatedNetwork::Get();
  testing_support::EngineHarness h;
  std::shared_ptr<ads::admob::InterstitialAd> ad;
  int closes = 0;
};

TEST_F(AdPanelTest, NamesTheServiceAndUnitAndCountsDown) {
  ASSERT_NE(Panel(), nullptr);
  EXPECT_TRUE(Panel()->persistent());
  EXPECT_EQ(Panel()->GetComponent<ui::Canvas>()->sortingOrder, ads::AdPanel::kSortingOrder);
  EXPECT_EQ(TextOf("Service"), "AdX interstitial");
  EXPECT_EQ(TextOf("Unit"), "unit /6499/trelvane/int");
  EXPECT_EQ(TextOf("Countdown"), "5");
  // 21 frames of 0.1 s make 2.1 s, which leaves about 2.9 s of the 5, so the label reads 3.
  h.Frames(21, 0.1);
  EXPECT_EQ(TextOf("Countdown"), "3");
  EXPECT_FALSE(engine::GameObject::Find("Close"));
}

TEST_F(AdPanelTest, TheCloseButtonComesAfterTheCountdownAndClosesTheAdvert) {
  h.Frames(static_cast<int>(net.showSeconds() * 10) + 2, 0.1);
  EXPECT_EQ(net.showing(), ad.get()) << "with a panel the player closes it";
  engine::GameObject* close = engine::GameObject::Find("Close");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(close->GetComponent<ui::Button>()->Press());
  h.Frames(2);
  EXPECT_EQ(net.showing(), nullptr);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(closes, 1);
}

TEST_F(AdPanelTest, APanelTornDownEndsItsAdvert) {
  // No frame runs before the next check, so destroying the panel must end the show at once; the
  // close event may wait for the following frame.
  engine::DestroyImmediate(Panel());
  EXPECT_EQ(net.showing(), nullptr);
  h.Frames(1);
  EXPECT_EQ(closes, 1) << "the AdMob interstitial hears a close";
}

}  // namespace
