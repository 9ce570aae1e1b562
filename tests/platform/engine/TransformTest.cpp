// Poses, hierarchies and Euler angles in degrees.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

using engine::Engine;
using engine::GameObject;
using engine::Vec3;

namespace {

// The comparison is plain, not modulo 360: an angle expected as 0 but read back as 359.9999 would
// fail.
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, EulerAnglesRoundTripInDegrees) {
  // A turn of -10 degrees is written as 350, because that is the form in which it is read back.
  const Vec3 rows[] = {{0, 0, 0}, {0, 90, 0}, {30, 45, 60}, {350, 10, 0}, {0, 270, 15}, {89, 0, 0}};
  for (const Vec3& r : rows) {
    ExpectNear(engine::EulerFromQuat(engine::QuatFromEuler(r)), r);
  }
  // Angles read back in [0, 360).
  ExpectNear(engine::EulerFromQuat(engine::QuatFromEuler({0, -90, 0})), {0, 270, 0});
  // 370 loses one full turn and comes back as 10.
  ExpectNear(engine::EulerFromQuat(engine::QuatFromEuler({0, 370, 0})), {0, 10, 0});
}

TEST(Transform, YawTurnsForwardTowardsRight) {
  Engine e;
  GameObject* g = e.CreateObject("Truck");
  // Forward is +z at rest, and a yaw of +90 carries it to +x; the sign fixes the direction of
  // turning.
  g->transform().SetEulerAngles({0, 90, 0});
  ExpectNear(g->transform().forward(), {1, 0, 0});
}

TEST(Transform, ChildrenFollowTheirParentAndKeepWorldPoseWhenMoved) {
  Engine e;
  GameObject* group = e.CreateObject("Group");
  GameObject* truck = e.CreateObject("Truck", &group->transform());
  truck->transform().SetLocalPosition({0, 0, 2});
  group->transform().SetPosition({10, 0, 0});
  group->transform().SetEulerAngles({0, 90, 0});
  // The group's yaw turns the local offset (0, 0, 2) into (2, 0, 0), and adding its position (10,
  // 0, 0) gives 12.
  ExpectNear(truck->transform().position(), {12, 0, 0});
  ExpectNear(truck->transform().eulerAngles(), {0, 90, 0});

  GameObject* other = e.CreateObject("Other");
  other->transform().SetPosition({-5, 1, 0});
  // The world pose is kept and the local one worked out afresh: the new parent is not rotated, so
  // it is 12 - (-5) = 17 and 0 - 1 = -1.
  truck->transform().SetParent(&other->transform());
  ExpectNear(truck->transform().position(), {12, 0, 0});
  ExpectNear(truck->transform().localPosition(), {17, -1, 0});
  EXPECT_EQ(other->transform().Find("Truck"), &truck->transform());
  EXPECT_EQ(group->transform().childCount(), 0);
}

TEST(Transform, RotatingAboutTheWorldVerticalKeepsThePosition) {
  Engine e;
  GameObject* g = e.CreateObject("Arrow");
  g->transform().SetPosition({3, 1, 4});
  g->transform().SetEulerAngles({20, 0, 0});
  // Turning about the world's vertical changes only the yaw and leaves the tilt of 20 as it was; a
  // turn about the arrow's own tilted axis would not read back as (20, 90, 0).
  g->transform().RotateAboutWorldUp(90);
  ExpectNear(g->transform().position(), {3, 1, 4});
  ExpectNear(g->transform().eulerAngles(), {20, 90, 0});
}

TEST(Transform, PathsAndStamps) {
  Engine e;
  GameObject* a = e.CreateObject("Truck");
  GameObject* b = e.CreateObject("Cabin", &a->transform());
  GameObject* c = e.CreateObject("Wheel", &b->transform());
  EXPECT_EQ(a->transform().Find("Cabin/Wheel"), &c->transform());
  EXPECT_EQ(a->transform().Find("Cabin/Nope"), nullptr);
  const uint64_t before = c->transform().HierarchyStamp();
  a->transform().SetPosition({1, 2, 3});
  EXPECT_GT(c->transform().HierarchyStamp(), before) << "moving a parent moves the child";
  EXPECT_FALSE(a->transform().IsChildOf(c->transform()));
  // The wheel sits below the truck by way of the cabin, so it is detached first; otherwise the
  // next line would ask for a loop in the hierarchy.
  c->transform().SetParent(nullptr);
  a->transform().SetParent(&c->transform());
  EXPECT_TRUE(a->transform().IsChildOf(c->transform()));
  // The refused call leaves the old parent in place.
  b->transform().SetParent(&b->transform());  // never under itself
  EXPECT_EQ(b->transform().parent(), &a->transform());
}

}  // namespace
