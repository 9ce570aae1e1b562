// Every fuel station of every level refuels a truck that keeps to the road's centre line at
// 50 km/h through its bay: the route is driven station by station, the truck put on the centre
// line some way before each bay at speed, steered along the line and held at 50 km/h.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "app/driver/Autopilot.h"
#include "app/driver/Targets.h"
#include "content/RouteCatalog.h"
#include "content/StationBay.h"
#include "game/driving/PetrolIndiactor.h"
#include "game/level/LevelTable.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/levels/LevelPlay.h"

namespace levels {
namespace {

constexpr float kSpeed = 50.0f;      // km/h
constexpr float kRunUp = 40.0f;      // metres of road before the bay
constexpr double kFrame = 1.0 / 60;
constexpr double kPatience = 10.0;   // seconds of game time for a station to refuel the truck
constexpr int kTanker = 4;           // the truck without loose cargo to spill

std::vector<int> LevelsWithStations() {
  std::vector<int> out;
  for (int level = game::LevelTable::kFirstLevel; level <= game::LevelTable::kLastLevel; ++level)
    if (const content::Route* r = content::RouteCatalog::ForLevel(level); r && !r->stations.empty())
      out.push_back(level);
  return out;
}

// The active truck's parts the drive needs.
struct Truck {
  vehicle::VehicleController* controller = nullptr;
  game::PetrolIndiactor* fuel = nullptr;
  physics::Rigidbody* body = nullptr;
};

Truck ActiveTruck(driver::Session& s) {
  auto& c = static_cast<vehicle::VehicleController&>(
      driver::Targets(s.run()).Component("VehicleController", driver::Reach::LiveOnly));
  return {&c, c.gameObject().GetComponent<game::PetrolIndiactor>(),
          c.gameObject().GetComponent<physics::Rigidbody>()};
}

class RefuelBay : public ::testing::TestWithParam<int> {};

TEST_P(RefuelBay, EveryStationRefuelsATruckOnTheCentreLineAt50KmH) {
  const int level = GetParam();
  const content::Route& route = *content::RouteCatalog::ForLevel(level);
  const content::RouteLine line = content::RouteLine::Of(route);

  driver::Session::Options options;
  options.fresh = true;
  options.network = false;
  options.routes = LevelRoutes();
  driver::Session session(std::move(options));
  std::ostringstream out;
  driver::ScriptRunner runner(session, out);
  std::istringstream open(OpenLevel(level, kTanker) + "press gamemanag." + kFirstItem[kTanker - 1] +
                          "\npress gamemanag.ClickNext\nframes 30\n");
  ASSERT_EQ(runner.Run(open), 0) << out.str();

  driver::Autopilot steering(session, driver::Route{line.points()});
  for (const content::Station& station : route.stations) {
    SCOPED_TRACE("level " + std::to_string(level) + ", station " + station.set);
    const content::StationBay bay = content::StationBay::Of(line, station, route.roadWidth);
    const float bayStart = bay.along - bay.size.z * 0.5f;
    Truck truck = ActiveTruck(session);
    ASSERT_NE(truck.fuel, nullptr);
    ASSERT_TRUE(truck.fuel->PetrolFilledPanel);

    // On the centre line before the bay, heading along the road at speed.
    const content::RouteLine::Foot from = line.At(std::max(0.0f, bayStart - kRunUp));
    truck.controller->transform().SetPositionAndRotation(
        from.point + engine::Vec3(0, 0.3f, 0),
        engine::AngleAxis(content::RouteLine::YawOf(from.tangent), engine::kUp));
    truck.body->velocity = from.tangent * (kSpeed / 3.6f);
    truck.body->angularVelocity = engine::Vec3(0.0f);

    float entrySpeed = -1, entryOffset = 0;
    const double deadline = session.run().time() + kPatience;
    while (!truck.fuel->PetrolFilledPanel->activeInHierarchy() && session.run().time() < deadline) {
      const engine::Transform& t = truck.controller->transform();
      const content::RouteLine::Foot at = line.NearestAround(t.position(), from.along, 200);
      if (entrySpeed < 0 && at.along >= bayStart) {
        entrySpeed = truck.controller->speed;
        entryOffset = at.distance;
      }
      driver::Autopilot::Inputs in = steering.Steer(t.position(), t.forward(), truck.controller->speed);
      const float error = kSpeed - truck.controller->speed;
      in.throttle = std::clamp(0.5f + error / 5.0f, 0.0f, 1.0f);
      in.brake = error < -2 ? std::clamp(-error / 10.0f, 0.0f, 1.0f) : 0.0f;
      truck.controller->SetScriptedInput(in.throttle, in.steer, in.brake, 1.0);
      session.Step(kFrame);
    }
    truck.controller->SetScriptedInput(0, 0, 0, 0);
    ASSERT_TRUE(truck.fuel->PetrolFilledPanel->activeInHierarchy())
        << "no refuel within " << kPatience << " s of the run-up";
    EXPECT_NEAR(entrySpeed, kSpeed, 5.0f) << "km/h as the truck reached the bay";
    EXPECT_LT(entryOffset, 1.0f) << "metres off the centre line at the bay";
    for (const auto& image : truck.fuel->Indication) EXPECT_FALSE(image->activeSelf());
    EXPECT_TRUE(truck.fuel->PetrolTank->activeSelf());

    // The refuelled panel's button brings the controls back, as a player taps it (each part of
    // the truck that meets the bay runs the refuelling again, so it may show more than once).
    for (int f = 0, taps = 0; f < 120 && taps < 10; ++f) {
      if (truck.fuel->PetrolFilledPanel->activeInHierarchy()) {
        ++taps;
        for (ui::Button* b : truck.fuel->PetrolFilledPanel->GetComponentsInChildren<ui::Button>())
          if (b->Press()) break;
        f = 0;
      }
      session.Step(kFrame);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevelWithStations, RefuelBay, ::testing::ValuesIn(LevelsWithStations()),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace levels
