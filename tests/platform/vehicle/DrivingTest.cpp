// Driving: frozen and released trucks, speeds that top out, reverse, lights.
#include <gtest/gtest.h>

#include "VehicleKit.h"
#include "platform/physics/SphereCollider.h"

using namespace vehicle_kit;

namespace {

// Drives whole trucks through the physics and checks where they end up and how fast. TestDrive
// holds a truck in its engine, and Hold applies throttle, steering and brake for a number of
// seconds. The tests then compare speed and position, with bands where the simulation decides the
// exact figure. Reverse and the lights go through the truck's controller, by direct calls or by
// keys.
std::string NameOf(TruckKind k) {
  constexpr const char* kNames[] = {"CargoTruck", "Dumper", "Truck3", "OilTanker"};
  // The kinds must be numbered from 1 in the order of the names, as the cast is used as an index.
  return kNames[static_cast<int>(k) - 1];
}

constexpr TruckKind kKinds[] = {TruckKind::CargoTruck, TruckKind::Dumper, TruckKind::Truck3,
                                TruckKind::OilTanker};

TEST(Driving, AFrozenTruckHoldsStillUnderGravityAndImpactsAndDrivesWhenReleased) {
  TestDrive d(TruckKind::CargoTruck, false, Vec3(0.0f, 3.0f, 0.0f));
  auto& rb = *d.truck.body;
  rb.isKinematic = true;
  // Placed once it is frozen, because the checks below compare the position exactly.
  d.truck.truck->transform().SetPosition(Vec3(0.0f, 3.0f, 0.0f));
  d.Hold(1, 0, 0, 1.0);
  EXPECT_EQ(d.position(), Vec3(0.0f, 3.0f, 0.0f)) << "full throttle moves a frozen truck nowhere";
  EXPECT_EQ(d.speed(), 0.0f);

  GameObject* rock = d.h.engine.CreateObject("Rock");
  rock->transform().SetPosition(Vec3(-8.0f, 4.0f, 0.0f));
  rock->AddComponent<physics::SphereCollider>()->radius = 0.6f;
  auto* rockBody = rock->AddComponent<physics::Rigidbody>();
  rockBody->mass = 3000.0f;
  // Without gravity the rock keeps its height of 4 m and flies straight at the truck.
  rockBody->useGravity = false;
  rockBody->velocity = Vec3(25.0f, 0.0f, 0.0f);
  d.Hold(0, 0, 0, 1.0);
  // The bounce proves there was a hit; without one, the unmoved truck below would show nothing.
  EXPECT_LT(rockBody->velocity.x, 0.0f) << "the rock hit the truck and bounced";
  EXPECT_EQ(d.position(), Vec3(0.0f, 3.0f, 0.0f));

  rb.isKinematic = false;
  d.Hold(0, 0, 0, 3.0);
  EXPECT_NEAR(d.position().y, 0.0f, 0.05f) << "fell from 3 m onto its wheels";
  // Measured after the landing, so only the drive counts.
  const float z = d.position().z;
  d.Hold(1, 0, 0, 3.0);
  EXPECT_GT(d.position().z - z, 5.0f) << "and drives again";
  EXPECT_GT(d.speed(), 15.0f);
}

class TopSpeed : public ::testing::TestWithParam<TruckKind> {};

TEST_P(TopSpeed, FullThrottleTopsOutAtTheTruckSpeedForwardAndInReverse) {
  const vehicle::TruckTuning& t = vehicle::TuningFor(GetParam());
  TestDrive d(GetParam(), false);
  d.Hold(1, 0, 0, 60.0);
  EXPECT_GT(d.speed(), 0.93f * t.topSpeed);
  EXPECT_LT(d.speed(), 1.02f * t.topSpeed);
  // The truck is stopped before reverse is switched on, so the run backwards starts near rest.
  d.Hold(0, 0, 1, 10.0);
  EXPECT_LT(d.speed(), 1.0f) << "the brakes stop it";
  const float z = d.position().z;
  d.truck.controller->ToggleReverse();
  d.Hold(1, 0, 0, 15.0);
  // The speed is positive in reverse too, so only the position tells the direction.
  EXPECT_LT(d.position().z, z - 10.0f) << "reverse drives backwards";
  EXPECT_GT(d.speed(), 0.8f * t.reverseTopSpeed);
  EXPECT_LT(d.speed(), 1.05f * t.reverseTopSpeed);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TopSpeed, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return NameOf(info.param); });

TEST(Driving, SteeringRightTurnsTheTruckRightAndTheHandBrakeStopsIt) {
  TestDrive d(TruckKind::CargoTruck, false);
  d.DriveUpTo(30.0f);
  const Vec3 before = d.position();
  d.Hold(0.3f, 0.5f, 0, 2.0);
  EXPECT_GT(d.position().x - before.x, 3.0f) << "+x is the truck's right";
  d.Hold(0, 0, 0, 0.5);
  d.truck.controller->PressHandBrake(1);
  d.h.Frames(250, kStep);
  EXPECT_LT(d.speed(), 1.0f);
}

TEST(Driving, KeysToggleReverseAndTheHeadlightsWithTheirLights) {
  TestDrive d(TruckKind::CargoTruck, false);
  GameObject* lamp = d.h.engine.CreateObject("Lamp", &d.truck.truck->transform());
  d.truck.controller->lights = {lamp};
  // One frame lets the controller bring the lamp into line with its headlights, which are off.
  d.h.Frames(1, kStep);
  EXPECT_FALSE(lamp->activeSelf()) << "lights start off";
  auto& in = d.h.engine.input();
  for (bool on : {true, false}) {
    // Both keys are pressed anew each round, and the second press must undo the first.
    in.keysDown[static_cast<int>(engine::Key::L)] = true;
    in.keysDown[static_cast<int>(engine::Key::R)] = true;
    d.h.Frames(1, kStep);
    EXPECT_EQ(d.truck.controller->headlights, on);
    EXPECT_EQ(lamp->activeSelf(), on);
    EXPECT_EQ(d.truck.controller->reverse, on);
  }
}

}  // namespace
