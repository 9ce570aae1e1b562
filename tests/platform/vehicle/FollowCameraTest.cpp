// The follow camera: where it settles behind its target, walls and hills in
// the way, zoom.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/vehicle/FollowCamera.h"
#include "support/Recorder.h"

using engine::Engine;
using engine::GameObject;
using engine::Vec3;
using testing_support::EngineHarness;

namespace {

// Places a camera behind a truck and checks where it settles after some frames. Build makes both
// from inside the harness's set-up callback and hands them back in a Rig, which the test reads
// once frames have run. The camera follows the truck's position and heading, and its distance is
// shortened by obstacles and by the mouse wheel.
struct Rig {
  GameObject* truck = nullptr;
  vehicle::FollowCamera* camera = nullptr;
};

Rig Build(Engine& e, float yaw) {
  Rig r;
  r.truck = e.CreateObject("Truck");
  r.truck->transform().SetPosition(Vec3(10.0f, 2.0f, 20.0f));
  r.truck->transform().SetEulerAngles(Vec3(0.0f, yaw, 0.0f));
  r.truck->AddComponent<physics::BoxCollider>()->size = Vec3(2.0f, 2.0f, 6.0f);  // never in the way
  r.camera = e.CreateObject("Camera")->AddComponent<vehicle::FollowCamera>();
  r.camera->target = &r.truck->transform();
  r.camera->distance = 8.39f;
  r.camera->height = 6.1f;
  r.camera->heightOffset = 2.04f;
  return r;
}

TEST(FollowCamera, SettlesBehindTheTargetAtItsDistanceAndHeightLookingAboveIt) {
  for (float yaw : {0.0f, 90.0f, 225.0f}) {
    SCOPED_TRACE(yaw);
    // Declared before the harness, whose callback fills it in.
    Rig r;
    EngineHarness h([&](Engine& e) { r = Build(e, yaw); });
    h.Frames(120);
    const auto& t = r.truck->transform();
    const Vec3 at = r.camera->transform().position();
    // At yaw 0 the truck at z = 20 faces +z, so the camera belongs at z = 20 - 8.39 = 11.61.
    const Vec3 back = t.position() - t.forward() * 8.39f;
    EXPECT_NEAR(at.x, back.x, 1e-3f);
    EXPECT_NEAR(at.z, back.z, 1e-3f);
    EXPECT_NEAR(at.y, 2.0f + 6.1f, 1e-3f);
    const Vec3 look = glm::normalize(t.position() + Vec3(0, 2.04f, 0) - at);
    // Both vectors have unit length, so this allows less than one degree between them.
    EXPECT_GT(glm::dot(r.camera->transform().forward(), look), 0.9999f);
  }
}

TEST(FollowCamera, CatchesUpWithATurnSmoothly) {
  Rig r;
  EngineHarness h([&](Engine& e) { r = Build(e, 0.0f); });
  h.Frames(30);
  r.truck->transform().SetEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
  h.Frames(1);
  const Vec3 first = r.camera->transform().position();
  // The camera starts at x = 10 and ends near 1.61, so a jump straight to its new place would fail
  // here.
  EXPECT_GT(first.x, 8.0f) << "one frame after the turn it is still near the old place";
  h.Frames(180);
  EXPECT_NEAR(r.camera->transform().position().x, 10.0f - 8.39f, 0.05f);
}

TEST(FollowCamera, AWallBetweenPullsTheCameraInFrontOfIt) {
  Rig r;
  EngineHarness h([&](Engine& e) {
    r = Build(e, 0.0f);
    GameObject* wall = e.CreateObject("Wall");
    // The wall fills z 15.75 to 16.25, between the truck at 20 and the camera's free place at
    // 11.61. It reaches up to y = 15, too high to see over.
    wall->transform().SetPosition(Vec3(10.0f, 5.0f, 16.0f));
    wall->AddComponent<physics::BoxCollider>()->size = Vec3(20.0f, 20.0f, 0.5f);
  });
  h.Frames(60);
  const Vec3 at = r.camera->transform().position();
  EXPECT_GT(at.z, 16.25f) << "on the truck's side of the wall";
  EXPECT_LT(at.z, 20.0f);
}

TEST(FollowCamera, AHillBehindKeepsTheCameraAboveTheGround) {
  Rig r;
  EngineHarness h([&](Engine& e) {
    r = Build(e, 0.0f);
    // Ground rising steeply behind the truck: 0 m at z = 20, 30 m at z = 0.
    GameObject* land = e.CreateObject("Land");
    land->transform().SetPosition(Vec3(0.0f, 0.0f, 0.0f));
    std::vector<float> heights;
    // The heights go row by row along z: the first row is 30 m high and the other two are flat.
    for (int z = 0; z < 3; ++z)
      for (int x = 0; x < 3; ++x) heights.push_back(z == 0 ? 30.0f : 0.0f);
    land->AddComponent<physics::TerrainCollider>()->SetHeights(heights, 3, {20.0f, 40.0f});
  });
  h.Frames(60);
  const Vec3 at = r.camera->transform().position();
  // The slope's height at the camera. At its free place, z = 11.61, the ground would be about 12.6
  // m high, well above the camera's 8.1 m.
  const float ground = 30.0f * std::max(0.0f, (20.0f - at.z) / 20.0f);
  EXPECT_GT(at.y, ground) << "not inside the hill";
  EXPECT_GT(at.z, 11.6f) << "pulled in towards the truck";
}

TEST(FollowCamera, TheMouseWheelZoomsWithinItsLimits) {
  Rig r;
  EngineHarness h([&](Engine& e) { r = Build(e, 0.0f); });
  auto& in = h.engine.input();
  in.mouseWheel = 2.0f;
  h.Frames(1);
  // One unit of wheel is one metre: 8.39 - 2 = 6.39.
  EXPECT_NEAR(r.camera->distance, 6.39f, 1e-4f);
  // Ten more units would take the distance below zero, so it has to stop at the minimum.
  for (int i = 0; i < 10; ++i) {
    in.mouseWheel = 1.0f;
    h.Frames(1);
  }
  EXPECT_EQ(r.camera->distance, r.camera->minDistance);
  // A single large turn must stop at the far limit too.
  in.mouseWheel = -100.0f;
  h.Frames(1);
  EXPECT_EQ(r.camera->distance, r.camera->maxDistance);
}

}  // namespace
