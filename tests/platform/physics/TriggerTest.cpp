// Triggers: enter and exit on the exact steps the shapes start and stop
// overlapping, heard by both sides and by the body the collider belongs to.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsKit.h"
#include "support/Recorder.h"

using namespace physics_kit;
using testing_support::EngineHarness;

namespace {

constexpr double kStep = 0.02;

enum class Drive { ByCode, ByVelocity };
enum class Shape { Box, Ball };

struct MoverCase {
  const char* name;
  Drive drive;
  Shape shape;
};

// The mover's half width along x: a unit box or a ball of radius 0.5.
constexpr float kMoverHalf = 0.5f;
constexpr float kZoneHalf = 1.0f;
constexpr float kStart = -3.05f;  // never exactly at an edge on any step

bool Overlaps(float x, Shape shape) {
  (void)shape;  // both movers reach kMoverHalf along the line of travel
  return std::fabs(x) < kZoneHalf + kMoverHalf;
}

void PrintTo(const MoverCase& c, std::ostream* os) {
  *os << c.name;
}

class TriggerEntry : public ::testing::TestWithParam<MoverCase> {};

// A truck-like mover: a body on a parent object, its collider on a child.
TEST_P(TriggerEntry, OneEnterAndOneExitOnTheStepsTheShapesStartAndStopOverlapping) {
  const MoverCase& c = GetParam();
  StepPoses* poses = nullptr;
  EngineHarness h([&](Engine& e) {
    physics::PhysicsWorld::Of(e).SetGravity(Vec3(0.0f));
    GameObject* zone = Box(e, "Zone", Vec3(0.0f), Vec3(2.0f * kZoneHalf));
    zone->GetComponent<physics::BoxCollider>()->isTrigger = true;
    zone->AddComponent<ContactProbe>();
    GameObject* truck = e.CreateObject("Truck");
    truck->transform().SetPosition(Vec3(kStart, 0.0f, 0.0f));
    physics::Rigidbody* rb = Body(truck, 10.0f, c.drive == Drive::ByCode);
    truck->AddComponent<ContactProbe>();
    GameObject* shell = c.shape == Shape::Box ? Box(e, "Shell", Vec3(kStart, 0.0f, 0.0f),
                                                    Vec3(2.0f * kMoverHalf), &truck->transform())
                                              : Ball(e, "Shell", Vec3(kStart, 0.0f, 0.0f),
                                                     kMoverHalf, &truck->transform());
    shell->AddComponent<ContactProbe>();
    if (c.drive == Drive::ByCode) {
      truck->AddComponent<Pusher>()->delta = Vec3(0.1f, 0.0f, 0.0f);
    } else {
      rb->velocity = Vec3(5.0f, 0.0f, 0.0f);  // 0.1 a step
    }
    poses = truck->AddComponent<StepPoses>();
  });
  Log().clear();
  h.Frames(70, kStep);

  // The steps whose starting pose overlaps the zone.
  long first = 0, last = 0;
  for (long s = 1; s < static_cast<long>(poses->atStep.size()); ++s) {
    if (Overlaps(poses->atStep[s].x, c.shape)) {
      if (!first) first = s;
      last = s;
    }
  }
  ASSERT_GT(first, 0);
  ASSERT_GT(last, first);
  for (const char* who : {"Zone", "Shell", "Truck"}) {
    SCOPED_TRACE(who);
    const std::string other = std::string(who) == "Zone" ? "Shell" : "Zone";
    EXPECT_EQ(Only(who, "TriggerEnter"), (std::vector<Heard>{{who, "TriggerEnter", other, first}}));
    EXPECT_EQ(Only(who, "TriggerExit"),
              (std::vector<Heard>{{who, "TriggerExit", other, last + 1}}));
  }
  EXPECT_TRUE(Only("Zone", "CollisionEnter").empty()) << "a trigger makes no contacts";
}

INSTANTIATE_TEST_SUITE_P(
    Movers, TriggerEntry,
    ::testing::Values(MoverCase{"BoxMovedByCode", Drive::ByCode, Shape::Box},
                      MoverCase{"BallMovedByCode", Drive::ByCode, Shape::Ball},
                      MoverCase{"BoxWithVelocity", Drive::ByVelocity, Shape::Box},
                      MoverCase{"BallWithVelocity", Drive::ByVelocity, Shape::Ball}),
    [](const auto& info) { return std::string(info.param.name); });

// Which kinds of collider a trigger hears: only things with a rigid body, or a
// trigger riding on one.
struct PairCase {
  const char* name;
  bool visitorHasBody;
  bool visitorKinematic;
  bool visitorIsTrigger;
  bool zoneRidesOnBody;
  bool heard;
};

void PrintTo(const PairCase& c, std::ostream* os) {
  *os << c.name;
}

class TriggerPairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(TriggerPairs, AZoneHearsOnlyVisitorsThatMoveOrRideOnABody) {
  const PairCase& c = GetParam();
  EngineHarness h([&](Engine& e) {
    physics::PhysicsWorld::Of(e).SetGravity(Vec3(0.0f));
    GameObject* zone = Box(e, "Zone", Vec3(0.0f), Vec3(2.0f));
    zone->GetComponent<physics::BoxCollider>()->isTrigger = true;
    zone->AddComponent<ContactProbe>();
    if (c.zoneRidesOnBody) Body(zone, 1.0f, true);
    GameObject* visitor = Box(e, "Visitor", Vec3(0.5f, 0.0f, 0.0f), Vec3(1.0f));
    visitor->GetComponent<physics::BoxCollider>()->isTrigger = c.visitorIsTrigger;
    if (c.visitorHasBody) Body(visitor, 1.0f, c.visitorKinematic);
  });
  Log().clear();
  h.Frames(3, kStep);
  EXPECT_EQ(Only("Zone", "TriggerEnter").size(), c.heard ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TriggerPairs,
    ::testing::Values(PairCase{"DynamicBody", true, false, false, false, true},
                      PairCase{"KinematicBody", true, true, false, false, true},
                      PairCase{"StaticCollider", false, false, false, false, false},
                      PairCase{"StaticTrigger", false, false, true, false, false},
                      PairCase{"StaticColliderInARidingZone", false, false, false, true, true},
                      PairCase{"KinematicTriggerInARidingZone", true, true, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// What a callback may do to the world while the step's callbacks are running.
struct Upheaval {
  const char* name;
  void (*act)(GameObject& self, physics::Collider& other);
};

void PrintTo(const Upheaval& c, std::ostream* os) {
  *os << c.name;
}

int rudeEntries = 0;  // outlives the component, which may destroy itself

class Rude : public engine::Component {
  ENGINE_COMPONENT(Rude)
 public:
  void (*act)(GameObject&, physics::Collider&) = nullptr;
  void OnTriggerEnter(physics::Collider& other) override {
    ++rudeEntries;
    act(gameObject(), other);
  }
};

class TriggerUpheaval : public ::testing::TestWithParam<Upheaval> {};

TEST_P(TriggerUpheaval, ACallbackMayDeactivateOrDestroyEitherSide) {
  rudeEntries = 0;
  EngineHarness h([&](Engine& e) {
    physics::PhysicsWorld::Of(e).SetGravity(Vec3(0.0f));
    GameObject* zone = Box(e, "Zone", Vec3(0.0f), Vec3(2.0f));
    zone->GetComponent<physics::BoxCollider>()->isTrigger = true;
    zone->AddComponent<Rude>()->act = GetParam().act;
    zone->AddComponent<ContactProbe>();
    for (float x : {-0.5f, 0.5f}) {
      GameObject* v = Box(e, x < 0 ? "Left" : "Right", Vec3(x, 0.0f, 0.0f), Vec3(0.5f));
      Body(v);
      v->AddComponent<ContactProbe>();
    }
  });
  Log().clear();
  h.Frames(5, kStep);
  EXPECT_GE(rudeEntries, 1);
  EXPECT_TRUE(Only("Zone", "TriggerExit").empty()) << "leaving the world is not an exit";
  EXPECT_TRUE(Only("Left", "TriggerExit").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Acts, TriggerUpheaval,
    ::testing::Values(
        Upheaval{"DeactivateOwnObject",
                 [](GameObject& self, physics::Collider&) { self.SetActive(false); }},
        Upheaval{"DestroyOwnObjectAtOnce",
                 [](GameObject& self, physics::Collider&) { engine::DestroyImmediate(&self); }},
        Upheaval{"DestroyTheVisitorAtOnce",
                 [](GameObject&, physics::Collider& other) {
                   engine::DestroyImmediate(&other.gameObject());
                 }},
        Upheaval{
            "DestroyTheVisitorAtFrameEnd",
            [](GameObject&, physics::Collider& other) { engine::Destroy(&other.gameObject()); }},
        Upheaval{"DisableTheVisitorsCollider",
                 [](GameObject&, physics::Collider& other) { other.SetEnabled(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
