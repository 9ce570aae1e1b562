// Contacts between solid colliders: enter on the first touching step, stay on
// every touching step, exit on the first step apart.
#include <gtest/gtest.h>

#include "PhysicsKit.h"
#include "support/Recorder.h"

using namespace physics_kit;
using testing_support::EngineHarness;

namespace {

constexpr double kStep = 0.02;

// A crate (a body whose collider sits on a child) dropped onto static ground.
struct Drop {
  GameObject* crate = nullptr;
  GameObject* ground = nullptr;
};

// Height is that of the crate's centre, and the shell is 1 m high: at 1.0 it starts half a metre
// above the ground, at 0.5 it already touches. The three probes cover the static collider, the
// collider on the child and the body's object, which has no collider itself.
Drop BuildDrop(Engine& e, float height) {
  Drop d;
  d.ground = Box(e, "Ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(20.0f, 1.0f, 20.0f));
  d.ground->AddComponent<ContactProbe>();
  d.crate = e.CreateObject("Crate");
  d.crate->transform().SetPosition(Vec3(0.0f, height, 0.0f));
  Body(d.crate, 5.0f);
  d.crate->AddComponent<ContactProbe>();
  Box(e, "Shell", Vec3(0.0f, height, 0.0f), Vec3(1.0f), &d.crate->transform())
      ->AddComponent<ContactProbe>();
  return d;
}

TEST(Contacts, ARestingContactStaysOnEveryStepForBothSidesAndTheBodysObject) {
  Drop d;
  EngineHarness h([&](Engine& e) { d = BuildDrop(e, 1.0f); });
  // The log is one static list shared by all tests in the program, so entries from earlier ones
  // have to go before the steps are counted.
  Log().clear();
  h.Frames(100, kStep);  // falls half a metre, lands and settles
  for (const char* who : {"Ground", "Shell", "Crate"}) {
    SCOPED_TRACE(who);
    const auto enters = Only(who, "CollisionEnter");
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_TRUE(Only(who, "CollisionExit").empty());
    const auto stays = Only(who, "CollisionStay");
    ASSERT_FALSE(stays.empty());
    EXPECT_EQ(stays.front().step, enters.front().step) << "the first touching step stays too";
    EXPECT_EQ(stays.back().step, 100);
    // Both ends count: a contact entered on step 17 must have stays on steps 17 to 100, which is
    // 84 of them.
    EXPECT_EQ(static_cast<long>(stays.size()), 100 - enters.front().step + 1) << "no step missed";
  }
}

TEST(Contacts, TheCollisionNamesTheOtherSidesColliderBodyAndObject) {
  Drop d;
  EngineHarness h([&](Engine& e) { d = BuildDrop(e, 1.0f); });
  h.Frames(60, kStep);
  // The probe overwrites this copy at every contact callback, so after 60 steps it holds the
  // latest one.
  const physics::Collision& seenByGround = d.ground->GetComponent<ContactProbe>()->lastCollision;
  EXPECT_EQ(seenByGround.collider->gameObject().name, "Shell");
  EXPECT_EQ(seenByGround.gameObject->name, "Crate") << "the body's object, as the game tests tags";
  EXPECT_EQ(seenByGround.rigidbody.get(), d.crate->GetComponent<physics::Rigidbody>());
  ASSERT_FALSE(seenByGround.contacts.empty());
  EXPECT_LT(seenByGround.contacts.front().normal.y, -0.9f) << "pointing from the crate down";
  const physics::Collision& seenByCrate = d.crate->GetComponent<ContactProbe>()->lastCollision;
  EXPECT_EQ(seenByCrate.gameObject->name, "Ground");
  // The ground has no Rigidbody, so this is empty and gameObject is the collider's own object. The
  // normal runs from the other side towards the receiver, so its sign is the reverse of what the
  // ground saw.
  EXPECT_FALSE(seenByCrate.rigidbody);
  ASSERT_FALSE(seenByCrate.contacts.empty());
  EXPECT_GT(seenByCrate.contacts.front().normal.y, 0.9f) << "pointing from the ground up";
  EXPECT_NEAR(seenByCrate.contacts.front().point.y, 0.0f, 0.05f);
}

TEST(Contacts, LiftingTheCrateOffEndsTheContactOnTheFirstStepApart) {
  Drop d;
  EngineHarness h([&](Engine& e) { d = BuildDrop(e, 0.5f); });
  // Lets the contact begin and settle, so that after the clear the log holds only what the lift
  // causes.
  h.Frames(30, kStep);
  Log().clear();
  auto* rb = d.crate->GetComponent<physics::Rigidbody>();
  // Made kinematic before the move, so that gravity can't pull the crate back down during the
  // three steps.
  rb->isKinematic = true;
  d.crate->transform().SetPosition(Vec3(0.0f, 3.0f, 0.0f));
  h.Frames(3, kStep);
  // Steps 1 to 30 have already run. An exit on 32 would mean that the contact outlived the move by
  // a step.
  const long lifted = 31;  // the first step that starts from the lifted pose
  for (const char* who : {"Ground", "Shell", "Crate"}) {
    SCOPED_TRACE(who);
    const auto exits = Only(who, "CollisionExit");
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits.front().step, lifted);
    EXPECT_TRUE(Only(who, "CollisionStay").empty());
  }
}

}  // namespace
