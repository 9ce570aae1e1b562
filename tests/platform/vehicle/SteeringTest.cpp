// The steering modes: which inputs steer in each, keyboard over tilt, the tilt
// neutral band and calibration, the on-screen wheel's spring, the game's cycle.
#include <gtest/gtest.h>

#include <cmath>

#include "VehicleKit.h"

using namespace vehicle_kit;
using engine::GamepadAxis;
using engine::InputState;
using engine::Key;
using vehicle::SteeringMode;

namespace {

// A tilt of the given roll and pitch, in degrees.
Vec3 Tilt(float rollDeg, float pitchDeg) {
  const float r = rollDeg * 0.01745329f, p = pitchDeg * 0.01745329f;
  const float x = std::sin(r), y = std::sin(p);
  return Vec3(x, y, -std::sqrt(std::max(0.0f, 1.0f - x * x - y * y)));
}

// One way of asking for a right turn.
struct Source {
  const char* name;
  void (*apply)(InputState& in, vehicle::VehicleController& c);
};

constexpr Source kSources[] = {
    {"ArrowKey", [](InputState& in,
                    vehicle::VehicleController&) { in.keys[static_cast<int>(Key::Right)] = true; }},
    {"KeyD",
     [](InputState& in, vehicle::VehicleController&) { in.keys[static_cast<int>(Key::D)] = true; }},
    {"GamepadStick",
     [](InputState& in, vehicle::VehicleController&) {
       in.gamepadConnected = true;
       in.axes[static_cast<int>(GamepadAxis::LeftX)] = 1.0f;
     }},
    {"ScreenWheel",
     [](InputState&, vehicle::VehicleController& c) { c.DragSteeringWheel(180.0f); }},
    {"ArrowButton", [](InputState&, vehicle::VehicleController& c) { c.PressRight(1); }},
    {"Tilt", [](InputState& in, vehicle::VehicleController&) { in.tilt = Tilt(30.0f, 0.0f); }},
};

struct ModeRow {
  const char* mode;
  bool steeringWheel, accelerometer;
  // Steers, in the order of kSources.
  bool steers[std::size(kSources)];
};

constexpr ModeRow kModes[] = {
    // Steers by: arrow key, D key, gamepad, on-screen wheel, arrow buttons, tilt.
    {"Wheel", true, false, {true, true, true, true, false, false}},
    {"Tilt", false, true, {true, true, true, false, false, true}},
    {"Arrows", false, false, {true, true, true, false, true, false}},
};

struct SteerCase {
  const ModeRow* mode;
  int source;
};
void PrintTo(const SteerCase& c, std::ostream* os) {
  *os << c.mode->mode << "_" << kSources[c.source].name;
}

std::vector<SteerCase> SteerCases() {
  std::vector<SteerCase> out;
  for (const ModeRow& m : kModes)
    for (int s = 0; s < static_cast<int>(std::size(kSources)); ++s) out.push_back({&m, s});
  return out;
}

// A truck standing still, its controller read by frames of 1/60 s.
struct Cab {
  TestDrive d{TruckKind::CargoTruck, false};
  vehicle::VehicleController& c = *d.truck.controller;
  InputState& in = d.h.engine.input();
  vehicle::DriveCommand Frame() {
    d.h.Frames(1, 1.0 / 60);
    return c.command();
  }
};

class SteeringSources : public ::testing::TestWithParam<SteerCase> {};

TEST_P(SteeringSources, EachModeSteersByItsOwnControlsAndAlwaysByKeysAndGamepad) {
  const SteerCase& sc = GetParam();
  Cab cab;
  cab.c.steeringWheel = sc.mode->steeringWheel;
  cab.c.accelerometer = sc.mode->accelerometer;
  cab.Frame();  // switching tilt on calibrates on the phone held level
  kSources[sc.source].apply(cab.in, cab.c);
  const float steer = cab.Frame().steer;
  if (sc.mode->steers[sc.source]) {
    EXPECT_GT(steer, 0.5f) << "turns right";
  } else {
    EXPECT_EQ(steer, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, SteeringSources, ::testing::ValuesIn(SteerCases()),
                         [](const auto& info) {
                           return std::string(info.param.mode->mode) + "_" +
                                  kSources[info.param.source].name;
                         });

TEST(Steering, KeysAndGamepadOverrideTiltBothWays) {
  Cab cab;
  cab.c.steeringWheel = false;
  cab.c.accelerometer = true;
  cab.Frame();
  cab.in.tilt = Tilt(-30.0f, 20.0f);  // hard left, throttle
  EXPECT_LT(cab.Frame().steer, -0.9f);
  cab.in.keys[static_cast<int>(Key::D)] = true;
  cab.in.keys[static_cast<int>(Key::S)] = true;
  vehicle::DriveCommand c = cab.Frame();
  EXPECT_EQ(c.steer, 1.0f);
  EXPECT_EQ(c.throttle, 0.0f) << "the tilt's throttle gives way to the key's brake";
  EXPECT_EQ(c.brake, 1.0f);
  cab.in.keys = {};
  cab.in.gamepadConnected = true;
  cab.in.axes[static_cast<int>(GamepadAxis::LeftX)] = 0.6f;
  EXPECT_GT(cab.Frame().steer, 0.4f);
}

// Pitch (and roll) away from the neutral pose taken when tilt was switched on.
struct TiltRow {
  float neutralPitch;
  float roll, pitch;
  float steer, throttle, brake;
};

TEST(Steering, TiltHasADeadZoneAndANeutralBandAroundTheCalibratedPose) {
  // Dead zone 3 and full lock at 25 degrees of roll; band 8 and full pedal at
  // 25 degrees of pitch.
  constexpr TiltRow kRows[] = {
      {0, 0, 0, 0, 0, 0},   {0, 2, 0, 0, 0, 0},  {0, 14, 0, 0.5f, 0, 0},     {0, -40, 0, -1, 0, 0},
      {0, 0, 7, 0, 0, 0},   {0, 0, -7, 0, 0, 0}, {0, 0, 16.5f, 0, 0.5f, 0},  {0, 0, -30, 0, 0, 1},
      {30, 0, 30, 0, 0, 0}, {30, 0, 5, 0, 0, 1}, {30, 0, 46.5f, 0, 0.5f, 0},
  };
  for (const TiltRow& r : kRows) {
    SCOPED_TRACE(testing::Message() << "held at " << r.neutralPitch << ", tilted to roll " << r.roll
                                    << " pitch " << r.pitch);
    Cab cab;
    cab.c.steeringWheel = false;
    cab.in.tilt = Tilt(0.0f, r.neutralPitch);
    cab.c.accelerometer = true;
    cab.Frame();
    cab.in.tilt = Tilt(r.roll, r.pitch);
    const vehicle::DriveCommand c = cab.Frame();
    EXPECT_NEAR(c.steer, r.steer, 0.02f);
    EXPECT_NEAR(c.throttle, r.throttle, 0.02f);
    EXPECT_NEAR(c.brake, r.brake, 0.02f);
  }
}

TEST(Steering, TheOnScreenWheelSpringsBackWhenLetGo) {
  Cab cab;
  cab.c.DragSteeringWheel(90.0f);
  EXPECT_NEAR(cab.Frame().steer, 0.5f, 1e-4f);
  EXPECT_NEAR(cab.Frame().steer, 0.5f, 1e-4f) << "held: it stays";
  cab.c.ReleaseSteeringWheel();
  const float next = cab.Frame().steer;
  EXPECT_LT(next, 0.5f);
  EXPECT_GT(next, 0.0f);
  for (int i = 0; i < 15; ++i) cab.Frame();  // 360 degrees a second
  EXPECT_EQ(cab.Frame().steer, 0.0f);
}

struct CycleRow {
  int before;
  bool wheelAfter, tiltAfter;
  int after;
};

TEST(Steering, SwitchBeteenSteeringTiltArrowCyclesWheelTiltArrows) {
  constexpr CycleRow kRows[] = {
      {0, true, false, 1}, {1, false, true, 2},  {2, false, false, 0},
      {5, false, true, 6}, {-1, false, true, 0},
  };
  for (const CycleRow& r : kRows) {
    SCOPED_TRACE(r.before);
    vehicle::VehicleController c;
    c.steeringWheel = false;  // a state no row sets by itself: the two switches of the tilt mode
    c.accelerometer = true;
    c.steeringtiltarrow = r.before;
    c.SwitchBeteenSteeringTiltArrow();
    EXPECT_EQ(c.steeringWheel, r.wheelAfter);
    EXPECT_EQ(c.accelerometer, r.tiltAfter);
    EXPECT_EQ(c.steeringtiltarrow, r.after);
  }
  vehicle::VehicleController c;
  EXPECT_EQ(c.steeringtiltarrow, 0) << "a new truck starts the cycle at 0";
  for (SteeringMode m : {SteeringMode::Wheel, SteeringMode::Tilt, SteeringMode::Arrows}) {
    c.SwitchBeteenSteeringTiltArrow();
    EXPECT_EQ(c.mode(), m);
  }
  EXPECT_EQ(c.steeringtiltarrow, 0);
}

}  // namespace
