// The way-finding of every level: the guidance arrow's goal and distance as the truck crosses
// each checkpoint, the station it asks for once the gauge runs low, the fuel-bay notice, the
// off-road distance, and the route map's marks.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "app/driver/Targets.h"
#include "content/RouteCatalog.h"
#include "content/StationBay.h"
#include "content/level/hud/RouteGuide.h"
#include "content/level/hud/RouteMap.h"
#include "game/level/LevelTable.h"
#include "platform/ui/UiRect.h"
#include "tests/levels/LevelPlay.h"

namespace levels {
namespace {

using content::level::hud::RouteGuide;
using content::level::hud::RouteMap;

constexpr float kMetreSlack = 4.0f;  // the truck's foot on the line against the data's

class Guidance : public ::testing::TestWithParam<int> {
 protected:
  void Open(int level) {
    driver::Session::Options options;
    options.fresh = true;
    options.network = false;
    session_ = std::make_unique<driver::Session>(std::move(options));
    std::ostringstream out;
    driver::ScriptRunner runner(*session_, out);
    std::istringstream open("hints off\n" + OpenLevel(level, 4) + "press gamemanag." +
                            kFirstItem[3] + "\npress gamemanag.ClickNext\nframes 5\n");
    ASSERT_EQ(runner.Run(open), 0) << out.str();
    guide_ = &static_cast<RouteGuide&>(
        driver::Targets(session_->run()).Component("RouteGuide", driver::Reach::LiveOnly));
  }
  // Puts the truck at p facing yaw, and runs a few frames (a zone it lands in is entered).
  void Place(const engine::Vec3& p, float yaw) {
    engine::GameObject* truck = guide_->ActiveTruck();
    truck->transform().SetPositionAndRotation(p + engine::Vec3(0, 0.3f, 0),
                                              engine::AngleAxis(yaw, engine::kUp));
    for (int i = 0; i < 3; ++i) session_->Step(1.0 / 60);
  }
  std::string Query(const char* command) {
    std::ostringstream out;
    driver::ScriptRunner runner(*session_, out);
    std::istringstream in(command);
    runner.Run(in);
    return out.str();
  }
  std::unique_ptr<driver::Session> session_;
  RouteGuide* guide_ = nullptr;
};

TEST_P(Guidance, PointsAlongTheRoadToEachGoalInTurnAndAtTheStationWhenFuelRunsLow) {
  const int level = GetParam();
  const content::Route& route = *content::RouteCatalog::ForLevel(level);
  const content::RouteLine line = content::RouteLine::Of(route);
  Open(level);
  ASSERT_NE(guide_->ActiveTruck(), nullptr);

  // At the start, facing along the road: the first checkpoint, ahead, at its road distance.
  const std::vector<RouteGuide::Goal>& goals = guide_->goals();
  ASSERT_FALSE(goals.empty());
  const auto firstCheckpoint = std::find_if(goals.begin(), goals.end(), [](const RouteGuide::Goal& g) {
    return g.kind == RouteGuide::Kind::Checkpoint;
  });
  const RouteGuide::Goal& first = firstCheckpoint != goals.end() ? *firstCheckpoint : goals.back();
  const float startAlong = line.Nearest(route.start.position).along;
  EXPECT_EQ(guide_->goal, first.zone->name);
  EXPECT_NEAR(guide_->goalMetres, first.along - startAlong, kMetreSlack);
  EXPECT_LT(std::abs(guide_->arrowDegrees), 45.0f) << "the road runs ahead at the start";
  EXPECT_EQ(Query("guidance\n"),
            "guidance = " + first.zone->name + " " + std::to_string(guide_->goalMetres) + "\n");
  EXPECT_LT(guide_->offroad, 1.0f);

  // Off to the side of the road, the distance says so.
  const content::RouteLine::Foot at = line.At(startAlong + 10);
  const engine::Vec3 right(at.tangent.z, 0, -at.tangent.x);
  Place(at.point + right * 9.0f, content::RouteLine::YawOf(at.tangent));
  EXPECT_NEAR(guide_->offroad, 9.0f, 0.5f);
  EXPECT_EQ(Query("offroad\n").rfind("offroad = ", 0), 0u);

  // With two bars or fewer, an open station ahead comes first; 80 m from its bay the HUD says
  // to drive into it, and no sooner. The map is looked at first, while every goal is open.
  auto& map = static_cast<RouteMap&>(
      driver::Targets(session_->run()).Component("RouteMap", driver::Reach::LiveOnly));
  ASSERT_EQ(map.goalMarks.size(), goals.size());
  for (const auto& mark : map.goalMarks) {
    const engine::Vec2 p = mark->GetComponent<ui::UiRect>()->anchoredPosition;
    EXPECT_LE(std::max(std::abs(p.x), std::abs(p.y)), map.side * 0.5f) << mark->name;
  }
  for (const RouteGuide::Goal& g : goals) {
    if (g.kind != RouteGuide::Kind::Station) continue;
    const content::RouteLine::Foot far = line.At(std::max(0.0f, g.along - g.reach - 120));
    Place(far.point, content::RouteLine::YawOf(far.tangent));
    if (g.along - g.reach - far.along > RouteGuide::kBayNotice + kMetreSlack) {
      EXPECT_FALSE(guide_->bayNotice->activeSelf()) << "far before " << g.zone->name;
    }
    for (const auto& image : guide_->gauge) image->SetActive(false);
    guide_->gauge[2]->SetActive(true);  // gauge step 3: two bars
    session_->Step(1.0 / 60);
    EXPECT_EQ(guide_->goal, g.zone->name);
    EXPECT_NEAR(guide_->goalMetres, g.along - far.along, kMetreSlack);
    EXPECT_NE(guide_->lowFuelText->text.find(std::to_string(guide_->goalMetres) + " M"),
              std::string::npos) << guide_->lowFuelText->text;
    const content::RouteLine::Foot close = line.At(std::max(0.0f, g.along - g.reach - 60));
    Place(close.point, content::RouteLine::YawOf(close.tangent));
    EXPECT_TRUE(guide_->bayNotice->activeSelf()) << "60 m before " << g.zone->name;
    for (const auto& image : guide_->gauge) image->SetActive(false);
    session_->Step(1.0 / 60);
    EXPECT_NE(guide_->goal, g.zone->name) << "a full tank asks for no fuel";
    g.zone->SetActive(false);  // used, as a refuel leaves it, so the next station comes next
  }

  // Crossing each checkpoint in turn moves the arrow on to the next, then to the delivery zone.
  for (const RouteGuide::Goal& g : goals) {
    if (g.kind != RouteGuide::Kind::Checkpoint) continue;
    const content::RouteLine::Foot before = line.At(g.along - 20);
    Place(before.point, content::RouteLine::YawOf(before.tangent));
    EXPECT_EQ(guide_->goal, g.zone->name);
    EXPECT_NEAR(guide_->goalMetres, 20, kMetreSlack) << g.zone->name;
    EXPECT_LT(std::abs(guide_->arrowDegrees), 60.0f) << g.zone->name;
    Place(g.zone->transform().position() - engine::Vec3(0, g.zone->transform().position().y, 0),
          content::RouteLine::YawOf(before.tangent));
    EXPECT_NE(guide_->goal, g.zone->name) << "crossed, yet still the goal";
  }
  const RouteGuide::Goal& delivery = goals.back();
  ASSERT_EQ(delivery.kind, RouteGuide::Kind::Delivery);
  const content::RouteLine::Foot near = line.At(delivery.along - 30);
  Place(near.point, content::RouteLine::YawOf(near.tangent));
  EXPECT_EQ(guide_->goal, delivery.zone->name);

  // Driven on past the end of the road without entering the zone: the distance is the way back
  // to it, not the nothing left along the road, and the arrow points back.
  const content::RouteLine::Foot end = line.At(1e9f);
  const engine::Vec3 beyond = end.point + end.tangent * 60.0f;
  Place(beyond, content::RouteLine::YawOf(end.tangent));
  EXPECT_EQ(guide_->goal, delivery.zone->name);
  const engine::Vec3 zone = delivery.zone->transform().position();
  EXPECT_NEAR(guide_->goalMetres, std::hypot(zone.x - beyond.x, zone.z - beyond.z), kMetreSlack);
  EXPECT_GT(std::abs(guide_->arrowDegrees), 120.0f) << "the zone lies behind";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Guidance,
                         ::testing::Range(game::LevelTable::kFirstLevel,
                                          game::LevelTable::kLastLevel + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace levels
