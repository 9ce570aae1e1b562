// drive and autopilot on a truck of the vehicle package, on a wide flat ground.
#include <gtest/gtest.h>

#include <sstream>

#include "app/driver/Autopilot.h"
#include "app/driver/ScriptRunner.h"
#include "platform/engine/Time.h"
#include "platform/physics/MeshCollider.h"
#include "platform/vehicle/TruckBuilder.h"
#include "platform/vehicle/VehicleController.h"

namespace driver {
namespace {

// Lets a script stop game time with `call DriverClock.Pause`, which the autopilot's standing clock
// case needs.
class DriverClock : public engine::Component {
  ENGINE_COMPONENT(DriverClock)
 public:
  void Pause() { engine::Time::SetTimeScale(0); }
  ENGINE_HANDLERS(Pause)
};

// An 800 by 800 square at height 0, centred on the origin. Both triangles are wound the same way,
// so they face the same side; keep that order when changing the corners.
void Ground(engine::Engine& e) {
  auto* ground = e.CreateObject("Ground")->AddComponent<physics::MeshCollider>();
  ground->vertices = {{-400, 0, -400}, {400, 0, -400}, {-400, 0, 400}, {400, 0, 400}};
  ground->triangles = {0, 2, 1, 1, 2, 3};
  e.CreateObject("Clock")->AddComponent<DriverClock>();
  vehicle::TruckBuilder::Build(e, vehicle::TruckKind::CargoTruck, "Truck");
}

// Level 3 runs north 30 m, then bends off to the north-east.
std::optional<Route> Routes(int level) {
  // Any other level has no route, which the level 4 case relies on.
  if (level != 3) return std::nullopt;
  return Route{{{0, 0, 0}, {0, 0, 30}, {100, 0, 130}}};
}

// One session serves all the Play calls of a test, so a second script goes on from where the first
// left the truck. Each call makes a new runner, so the line numbers in its errors start again at
// 1.
class Driving : public testing::Test {
 protected:
  Driving() : session_(Options()) {}
  static Session::Options Options() {
    Session::Options o;
    o.scenes = [](engine::Engine& e) { e.AddScene(0, "Ground", Ground); };
    o.routes = Routes;
    return o;
  }
  std::string Play(const std::string& script) {
    std::ostringstream out;
    std::istringstream in(script);
    status_ = ScriptRunner(session_, out).Run(in);
    return out.str();
  }
  engine::Vec3 TruckAt() {
    // Looks the truck up by its tag, so a script must have run `start` before this is called.
    return engine::GameObject::FindWithTag("Player")->transform().position();
  }
  Session session_;
  int status_ = 0;
};

TEST_F(Driving, DriveHoldsTheInputsThenLetsGo) {
  EXPECT_EQ(Play("start\nframes 60\ndrive 1 0 0 3\n"), "");
  const engine::Vec3 straight = TruckAt();
  EXPECT_GT(straight.z, 5.0f);
  EXPECT_NEAR(straight.x, 0.0f, 0.5f);
  // A default command means all inputs are released; otherwise the truck would drive on in later
  // frames.
  EXPECT_EQ(vehicle::DriveCommand{},
            engine::FindObjectOfType<vehicle::VehicleController>()->command());
  // Steering right turns towards +x while going north.
  EXPECT_EQ(Play("drive 0.6 1 0 3\n"), "");
  EXPECT_GT(TruckAt().x, straight.x + 2.0f);
}

TEST_F(Driving, DriveChecksItsInputs) {
  // A refused line does not end the script, so one run reports all four faults. 1e308 is a valid
  // finite number and fails on the range alone.
  EXPECT_EQ(Play("start\ndrive 2 0 0 1\ndrive 1 -1.5 0 1\ndrive 1 0 0 -1\n"
                 "drive 1 0 0 1e308\n"),
            "error: line 2: THROTTLE must be from 0 to 1, not 2\n"
            "error: line 3: STEER must be from -1 to 1, not -1.5\n"
            "error: line 4: SECONDS must be from 0 to 1000000, not -1\n"
            "error: line 5: SECONDS must be from 0 to 1000000, not 1e308\n");
}

TEST_F(Driving, AutopilotFollowsTheRouteUntilItsTimeIsUp) {
  EXPECT_EQ(Play("prefs set Level 3\nstart\nframes 30\nautopilot 12\n"),
            "error: line 4: autopilot stopped: the delivery zone was not reached in 12 seconds of "
            "game time\n");
  // Round the bend and off to the north-east, close to the line.
  const engine::Vec3 at = TruckAt();
  // The first two bounds prove that the truck is past the bend. On the second leg z - 30 equals x,
  // as at (40, 70), so the last check allows 6 m off that line.
  EXPECT_GT(at.x, 10.0f);
  EXPECT_GT(at.z, 35.0f);
  EXPECT_NEAR(at.z - 30.0f, at.x, 6.0f);
  EXPECT_EQ(vehicle::DriveCommand{},
            engine::FindObjectOfType<vehicle::VehicleController>()->command());
}

TEST_F(Driving, AutopilotNeedsARouteAndAMovingClock) {
  // The level is looked up when autopilot runs, not at `start`: changing the pref alone is enough
  // to get past the missing route. MAX = 0 has its own message, since the range text would allow
  // it.
  EXPECT_EQ(Play("prefs set Level 4\nstart\nautopilot\nprefs set Level 3\ncall DriverClock.Pause\n"
                 "autopilot\nautopilot 0\nautopilot 1e7\n"),
            "error: line 3: there is no route data for level 4\n"
            "error: line 6: autopilot stopped: the game clock has stood still for 5 seconds\n"
            "error: line 7: MAX must be more than 0, not 0\n"
            "error: line 8: MAX must be from 0 to 1000000, not 1e7\n");
}

// Steer is called directly with a position, a heading and a speed, so no scene has to run.
TEST(AutopilotSteering, TurnsTowardsTheLineAndSlowsForBends) {
  Session session{Session::Options()};
  const engine::Vec3 north(0, 0, 1);
  Autopilot straight(session, Route{{{0, 0, 0}, {0, 0, 500}}});
  const Autopilot::Inputs cruise = straight.Steer({0, 0, 10}, north, 20);
  EXPECT_NEAR(cruise.steer, 0.0f, 1e-3f);
  EXPECT_GT(cruise.throttle, 0.0f);
  EXPECT_GT(straight.Steer({-3, 0, 10}, north, 20).steer, 0.1f);  // left of the line: steer right
  EXPECT_LT(straight.Steer({3, 0, 10}, north, 20).steer, -0.1f);
  // Same place and heading as the cruise case; only the higher speed calls for the brake.
  EXPECT_GT(straight.Steer({0, 0, 10}, north, 70).brake, 0.0f);

  // The route turns straight back at z = 30, so 20 m before it the autopilot must already be off
  // the throttle and braking.
  Autopilot hairpin(session, Route{{{0, 0, 0}, {0, 0, 30}, {0, 0, 0}}});
  const Autopilot::Inputs bend = hairpin.Steer({0, 0, 10}, north, 30);
  EXPECT_EQ(bend.throttle, 0.0f);
  EXPECT_GT(bend.brake, 0.0f);
}

}  // namespace
}  // namespace driver
