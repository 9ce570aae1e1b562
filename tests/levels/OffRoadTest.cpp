// Every truck, carrying its heaviest load, off the road on the open ground of level 1: parked,
// it stays put and level; with the throttle held, it always moves at a crawl or better.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "LevelPlay.h"
#include "game/driving/TruckRecovery.h"

namespace {

struct Loaded {
  int truck;
  const char* pick;   // the cargo screen's handler of the load
  const char* owned;  // its ownership key; none for the free paint of the tanker
};
void PrintTo(const Loaded& l, std::ostream* os) { *os << "Truck" << l.truck; }

constexpr float kCrawl = 5.0f;    // km/h with the throttle held, at the least
constexpr float kDrift = 0.05f;   // metres a parked truck may move in ten seconds
constexpr float kSettle = 0.5f;   // degrees it may lean further meanwhile

// The numbers after " = " on each output line that starts with prefix.
std::vector<std::vector<float>> Values(const std::string& output, const std::string& prefix) {
  std::vector<std::vector<float>> out;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(prefix + " = ", 0) != 0) continue;
    std::istringstream words(line.substr(prefix.size() + 3));
    std::vector<float> v;
    for (float x; words >> x;) v.push_back(x);
    out.push_back(v);
  }
  return out;
}

float AngleApart(float a, float b) {
  return std::fabs(std::remainder(a - b, 360.0f));
}

struct OffRoad : ::testing::TestWithParam<Loaded> {};

TEST_P(OffRoad, ParkedItStaysAtRestAndWithTheThrottleHeldItCrawls) {
  const Loaded& l = GetParam();
  std::ostringstream s;
  if (l.owned) s << "prefs set " << l.owned << " 1\n";
  s << levels::OpenLevel(1, l.truck) << "press gamemanag." << l.pick
    << "\npress gamemanag.ClickNext\nframes 30\n"
       // Open flat ground 40 m beside the road, facing along it.
       "teleport @gamemanag.Car 50 0.3 100 0\n"
       "frames 120\n"
       "get @gamemanag.Car position\nget @gamemanag.Car rotation\n"
       "seconds 10\n"
       "get @gamemanag.Car position\nget @gamemanag.Car rotation\n";
  for (int i = 0; i < 4; ++i) s << "drive 1 0 0 2\nvalue VehicleController.speed\n";
  s << "static gamemanag.rewardedVideoStatus\n";
  const levels::Played p = levels::Play(s.str());
  ASSERT_EQ(p.status, 0) << p.output;

  const auto at = Values(p.output, "get @gamemanag.Car position");
  const auto turn = Values(p.output, "get @gamemanag.Car rotation");
  ASSERT_EQ(at.size(), 2u);
  ASSERT_EQ(turn.size(), 2u);
  const float moved = std::hypot(at[1][0] - at[0][0], at[1][1] - at[0][1], at[1][2] - at[0][2]);
  EXPECT_LT(moved, kDrift) << p.output;
  for (int axis : {0, 2})  // pitch and roll
    EXPECT_LT(AngleApart(turn[1][axis], turn[0][axis]), kSettle) << p.output;
  EXPECT_LT(AngleApart(turn[0][0], 0), 3.0f) << "level on flat ground";
  EXPECT_LT(AngleApart(turn[0][2], 0), 3.0f) << "level on flat ground";

  const auto speeds = Values(p.output, "value VehicleController.speed");
  ASSERT_EQ(speeds.size(), 4u);
  for (const auto& v : speeds) EXPECT_GE(v.at(0), kCrawl) << p.output;
  EXPECT_NE(p.output.find("static gamemanag.rewardedVideoStatus = 0"), std::string::npos)
      << "the load stayed on: " << p.output;
}

INSTANTIATE_TEST_SUITE_P(EveryTruck, OffRoad,
                         ::testing::Values(Loaded{1, "ClickTractor", "Cargo7"},
                                           Loaded{2, "ClickDumperTractor", "Dumper7"},
                                           Loaded{3, "ClickScaniaTractor", "ScaniaCargo7"},
                                           Loaded{4, "ClickOil", nullptr}));

// Stuck in the open, the truck is offered the way back and taken to the road.
TEST(OffRoadRecovery, TheButtonBringsAStuckTruckBackToTheRoad) {
  std::ostringstream s;
  s << levels::OpenLevel(1, 2) << "press gamemanag.ClickDumperGasCylinder\n"
    << "press gamemanag.ClickNext\nframes 30\n"
       "teleport @gamemanag.Car 40 0.3 10 90\n"
       "frames 60\n"
       "expect static TruckRecovery.offered = false\n"
       "seconds 3\n"
       "expect static TruckRecovery.offered = true\n"
       "press TruckRecovery.Recover\n"
       "frames 60\n"
       "expect static TruckRecovery.offered = false\n"
       "get @gamemanag.Car position\n"
       "get @gamemanag.Car rotation\n";
  const levels::Played p = levels::Play(s.str());
  ASSERT_EQ(p.status, 0) << p.output;
  const auto at = Values(p.output, "get @gamemanag.Car position");
  const auto turn = Values(p.output, "get @gamemanag.Car rotation");
  ASSERT_EQ(at.size(), 1u);
  // Level 1's road leaves the start at x = 0 heading a little east of north; the marker at
  // z = 15 has not been reached, so the truck stands short of it.
  EXPECT_LT(std::fabs(at[0][0]), 2.0f) << p.output;
  EXPECT_LT(at[0][2], 15.0f - 1.5f) << p.output;
  EXPECT_LT(AngleApart(turn[0][1], 6.8f), 3.0f) << "facing along the road: " << p.output;
}

}  // namespace

namespace {

struct RailCase {
  const char* name;
  float x, z, yaw;   // on the road's centre line, turned towards a rail
  float lo, hi;      // where the truck's origin must stay across the road
  bool refuelFirst;  // use the station first, so that its fuel bay no longer stops the truck
};
void PrintTo(const RailCase& c, std::ostream* os) { *os << c.name; }

struct GuardRails : ::testing::TestWithParam<RailCase> {};

// Level 1's road is lined with kerbs and guard rails, with a gap for the fuel station on the
// right: driven at them head on, the rails hold the truck on the road, and the station's shop
// stops a truck driven across the forecourt at it once it has refuelled (before that, the fuel
// bay in front of the pumps takes the truck in).
TEST_P(GuardRails, HoldATruckDrivenAtThem) {
  const RailCase& c = GetParam();
  std::ostringstream s;
  s << levels::OpenLevel(1, 1) << "press gamemanag.ClickGasCylinder\npress gamemanag.ClickNext\n"
    << "frames 30\n";
  const int tries = c.refuelFirst ? 2 : 1;
  for (int i = 0; i < tries; ++i)
    s << "teleport @gamemanag.Car " << c.x << " 0.1 " << c.z << " " << c.yaw
      << "\nframes 30\ndrive 1 0 0 " << (i + 1 < tries ? "1\nseconds 3\n" : "5\n");
  s << "get @gamemanag.Car position\n";
  const levels::Played p = levels::Play(s.str());
  ASSERT_EQ(p.status, 0) << p.output;
  const auto at = Values(p.output, "get @gamemanag.Car position");
  ASSERT_EQ(at.size(), 1u);
  EXPECT_GT(at[0][0], c.lo) << p.output;
  EXPECT_LT(at[0][0], c.hi) << p.output;
}

INSTANTIATE_TEST_SUITE_P(Level1, GuardRails,
                         ::testing::Values(RailCase{"RightRail", 3.6f, 30, 90, -5, 10, false},
                                           RailCase{"LeftRail", 3.6f, 30, -90, -5, 10, false},
                                           RailCase{"LeftRailByTheStation", 10.4f, 100, -90, 2, 20, false},
                                           RailCase{"StationShop", 20, 98, 90, 15, 30, true}));

}  // namespace
