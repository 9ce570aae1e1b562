// The two ways a drive goes wrong on real routes: a truck that passes its station runs dry at
// the stop zone, and a load thrown off by a hard swerve costs the revive, after which the level
// can still be delivered.
#include <gtest/gtest.h>

#include "content/RouteCatalog.h"
#include "content/RouteLine.h"
#include "content/StationBay.h"
#include "tests/levels/LevelPlay.h"

namespace levels {
namespace {

// The road's centre line, moved into the far lane along every station's fuel bay: a driver who
// never drives into a bay.
driver::RouteSource PastTheStations() {
  constexpr float kSwing = 40.0f;  // metres before and after a bay spent in the far lane
  return [](int level) -> std::optional<driver::Route> {
    const content::Route* r = content::RouteCatalog::ForLevel(level);
    if (!r) return std::nullopt;
    const content::RouteLine line = content::RouteLine::Of(*r);
    std::vector<engine::Vec3> points;
    for (float along = 0; along < line.length() + content::RouteLine::kSpacing;
         along += content::RouteLine::kSpacing) {
      const content::RouteLine::Foot f = line.At(along);
      engine::Vec3 p = f.point;
      for (const content::Station& s : r->stations) {
        const content::StationBay bay = content::StationBay::Of(line, s, r->roadWidth);
        const float d = std::abs(along - bay.along);
        if (d > kSwing + bay.size.z * 0.5f) continue;
        // Ease over into the middle of the far lane and back.
        const float ease = std::clamp((kSwing + bay.size.z * 0.5f - d) / (kSwing * 0.5f), 0.0f, 1.0f);
        p -= engine::Vec3(f.tangent.z, 0, -f.tangent.x) * (bay.side * r->roadWidth * 0.3f * ease);
      }
      points.push_back(p);
    }
    return driver::Route{points};
  };
}

// Whether a line of output ends with text.
bool Has(const std::string& output, const std::string& text) {
  return output.find(text + "\n") != std::string::npos;
}

TEST(LevelFailures, PassingTheStationRunsTheTankDryAtTheStopZone) {
  constexpr int kLevel = 1;  // its route has a station beside the road and a stop zone after it
  const content::Route& route = *content::RouteCatalog::ForLevel(kLevel);
  ASSERT_FALSE(route.stations.empty());
  ASSERT_TRUE(route.stations.front().stopAhead);
  const std::string script = OpenLevel(kLevel, 1) +
                             "press gamemanag.ClickGasCylinder\n"
                             "press gamemanag.ClickNext\n"
                             "autopilot 400\n"
                             "get @PetrolIndiactor.PetrolFinished active\n"
                             "get #Player kinematic\n"
                             "get #Player position\n"
                             "seconds 3.5\n"
                             "expect get @gamemanag.LevelFailPanel active = true\n"
                             "expect get @gamemanag.LevelCompletePanel active = false\n";
  const Played p = Play(script, PastTheStations());
  EXPECT_TRUE(Has(p.output, "autopilot stopped: the level failed: the tank ran dry")) << p.output;
  EXPECT_TRUE(Has(p.output, "get @PetrolIndiactor.PetrolFinished active = true")) << p.output;
  EXPECT_TRUE(Has(p.output, "get #Player kinematic = true")) << p.output;
  // Where it stands: at most a truck's length past the stop zone's near edge.
  const auto at = p.output.find("get #Player position = ");
  ASSERT_NE(at, std::string::npos) << p.output;
  std::istringstream pos(p.output.substr(at + 23));
  float x = 0, y = 0, z = 0;
  pos >> x >> y >> z;
  const content::Box& stop = *route.stations.front().stopAhead;
  EXPECT_NEAR(z, stop.position.z, stop.size.z * 0.5f + 8.0f) << p.output;
  EXPECT_EQ(p.output.find("error:", p.output.find("error:") + 1), std::string::npos)
      << "only the autopilot's stop fails:\n" << p.output;
}

TEST(LevelFailures, ASpilledLoadCostsTheReviveAndTheLevelIsStillDelivered) {
  constexpr int kLevel = 1;
  const std::string script = OpenLevel(kLevel, 1) +
                             "prefs set Cargo5 1\n"
                             // planks: the load that slides first
                             "press gamemanag.ClickWoodSlide\n"
                             "press gamemanag.ClickNext\n"
                             // a hard swerve short of the station, whose fuel bay would
                             // stop the truck
                             "autopilot 7\n"
                             "drive 1 0 0 1\n"
                             "drive 1 -1 0 1.2\n"
                             "drive 1 1 0 1.2\n"
                             "expect get @RewardedVideo active-in-hierarchy = true\n"
                             "expect static gamemanag.rewardedVideoStatus = 1\n"
                             "expect get #Player kinematic = true\n"
                             "press RewardedVideo.ShowRewardedAd1\n"
                             "frames 60\n"
                             "expect get #Player kinematic = false\n"
                             "expect get @LevelManger.CargoTruckMaterials[10] active = false\n"
                             "expect get @LevelManger.CargoTruckMaterials[11] active = true\n"
                             "autopilot 400\n"
                             "press gamemanag.lvlCompBtn\n"
                             "frames 2\n"
                             "expect prefs get Level1 = 1\n"
                             "expect static gamemanag.Levelfail = 0\n";
  const Played p = Play(script);
  // The first autopilot is cut short on purpose, to swerve at speed.
  EXPECT_TRUE(Has(p.output,
                  "autopilot stopped: the delivery zone was not reached in 7 seconds of game time"))
      << p.output;
  EXPECT_EQ(p.output.find("error:", p.output.find("error:") + 1), std::string::npos)
      << "one error only:\n" << p.output;
}

}  // namespace
}  // namespace levels
