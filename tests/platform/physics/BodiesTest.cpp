// Rigid bodies: kinematic freeze and release, moves made in code, activation.
#include <gtest/gtest.h>

#include "PhysicsKit.h"
#include "support/Recorder.h"

using namespace physics_kit;
using testing_support::EngineHarness;

namespace {

// A frame of this length runs one physics step, as the stepCount check in the last test shows, so
// 50 frames are one second.
constexpr double kStep = 0.02;

TEST(Bodies, AFrozenBodyKeepsItsPlaceUnderGravityAndImpactsAndFallsWhenReleased) {
  GameObject* truck = nullptr;
  GameObject* rock = nullptr;
  EngineHarness h([&](Engine& e) {
    Box(e, "Ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(50.0f, 1.0f, 50.0f));
    truck = Box(e, "Truck", Vec3(0.0f, 3.0f, 0.0f), Vec3(2.0f, 1.0f, 4.0f));
    Body(truck, 1000.0f, true);
    rock = Ball(e, "Rock", Vec3(-6.0f, 3.0f, 0.0f), 0.5f);
    physics::Rigidbody* rb = Body(rock, 500.0f);
    rb->useGravity = false;
    // The rock has 4.5 m to go before its surface meets the truck's side at x = -1. At 20 m/s that
    // takes about 0.23 s, well within the 50 frames, and only an impact can turn its velocity
    // negative.
    rb->velocity = Vec3(20.0f, 0.0f, 0.0f);
  });
  h.Frames(50, kStep);
  EXPECT_EQ(truck->transform().position(), Vec3(0.0f, 3.0f, 0.0f));
  EXPECT_LT(rock->GetComponent<physics::Rigidbody>()->velocity.x, 0.0f) << "the rock bounced off";

  truck->GetComponent<physics::Rigidbody>()->isKinematic = false;
  h.Frames(100, kStep);
  // The ground's top is at 0 and the truck is 1 m high, so its centre rests at 0.5. The 2.5 m fall
  // takes about 0.7 s of the two seconds given.
  EXPECT_NEAR(truck->transform().position().y, 0.5f, 0.05f) << "fell and rests on the ground";
}

TEST(Bodies, MovingAParentInCodeMovesItsChildrensBodiesAndKeepsTheirVelocity) {
  GameObject* group = nullptr;
  GameObject* faller = nullptr;
  GameObject* rider = nullptr;
  EngineHarness h([&](Engine& e) {
    group = e.CreateObject("Group");
    Box(e, "Floor", Vec3(0.0f, -0.5f, 0.0f), Vec3(10.0f, 1.0f, 10.0f), &group->transform());
    rider = Box(e, "Rider", Vec3(0.0f, 0.5f, 0.0f), Vec3(1.0f), &group->transform());
    Body(rider);
    faller = Ball(e, "Faller", Vec3(3.0f, 50.0f, 0.0f), 0.5f, &group->transform());
    Body(faller);
  });
  h.Frames(50, kStep);
  // After a second of free fall the speed is close to -9.8 m/s. The assertion below only makes
  // sure that there is a clear velocity to lose.
  const float fallSpeed = faller->GetComponent<physics::Rigidbody>()->velocity.y;
  const Vec3 fallerAt = faller->transform().position();
  ASSERT_LT(fallSpeed, -5.0f);

  const Vec3 shift(200.0f, 10.0f, -100.0f);
  group->transform().SetPosition(group->transform().position() + shift);
  h.Frames(1, kStep);
  EXPECT_NEAR(rider->transform().position().x, shift.x, 0.01f);
  EXPECT_NEAR(rider->transform().position().y, shift.y + 0.5f, 0.02f) << "still on its floor";
  EXPECT_NEAR(faller->transform().position().x, fallerAt.x + shift.x, 0.01f);
  // One more step of gravity adds about -0.2 m/s. A move that reset the velocity, or turned the 10
  // m shift into speed, would be far outside the tolerance.
  EXPECT_NEAR(faller->GetComponent<physics::Rigidbody>()->velocity.y, fallSpeed - 9.81f * kStep,
              0.05f);
  h.Frames(50, kStep);
  EXPECT_NEAR(rider->transform().position().y, shift.y + 0.5f, 0.02f) << "the floor came along";
}

TEST(Bodies, AnInactiveObjectHasNoBodyAndActivatingItAddsOneWhereItIsNow) {
  GameObject* crate = nullptr;
  EngineHarness h([&](Engine& e) {
    Box(e, "Ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(50.0f, 1.0f, 50.0f));
    crate = Box(e, "Crate", Vec3(0.0f, 5.0f, 0.0f), Vec3(1.0f));
    Body(crate);
    crate->SetActive(false);
  });
  auto& world = physics::PhysicsWorld::Of(h.engine);
  h.Frames(10, kStep);
  // The ground is in the scene too, but it has a collider without a Rigidbody and isn't counted.
  EXPECT_EQ(world.bodyCount(), 0u);
  // Moved while it has no body. The new place is exactly at rest on the ground, so a body added at
  // the old height of 5 m would show up in the checks below.
  crate->transform().SetPosition(Vec3(7.0f, 0.5f, 0.0f));
  crate->SetActive(true);
  h.Frames(10, kStep);
  EXPECT_EQ(world.bodyCount(), 1u);
  EXPECT_NEAR(crate->transform().position().x, 7.0f, 1e-3f);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
  crate->SetActive(false);
  // No frame runs in between, so deactivation must remove the body at once.
  EXPECT_EQ(world.bodyCount(), 0u);
}

TEST(Bodies, TheWorldEndsWithItsEngineAndTheNextEngineGetsAFreshOne) {
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    EngineHarness h([&](Engine& e) {
      // Find only looks and doesn't create a world, so it gives null until something in the scene
      // needs physics. In the second run this also shows that nothing is left of the first, as
      // does the step count of 5 rather than 10 below.
      EXPECT_EQ(physics::PhysicsWorld::Find(e), nullptr);
      Body(Box(e, "Crate", Vec3(0.0f, 1.0f, 0.0f), Vec3(1.0f)));
    });
    h.Frames(5, kStep);
    ASSERT_NE(physics::PhysicsWorld::Find(h.engine), nullptr);
    EXPECT_EQ(physics::PhysicsWorld::Find(h.engine)->stepCount(), 5);
  }
}

}  // namespace
