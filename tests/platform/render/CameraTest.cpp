// Which camera is shown, and the matrices it hands the drawer.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "support/Recorder.h"

using render::Camera;

namespace {

struct CameraSpec {
  const char* name;
  float depth;
  bool enabled;
  bool active;
};

struct ActiveCase {
  const char* what;
  std::vector<CameraSpec> cameras;
  const char* shown;  // nullptr: none
};

class ActiveCamera : public testing::TestWithParam<ActiveCase> {};

TEST_P(ActiveCamera, IsTheDeepestLiveOne) {
  testing_support::EngineHarness h([](engine::Engine& e) {
    for (const CameraSpec& s : GetParam().cameras) {
      engine::GameObject* g = e.CreateObject(s.name);
      auto* c = g->AddComponent<Camera>();
      c->depth = s.depth;
      c->SetEnabled(s.enabled);
      g->SetActive(s.active);
    }
  });
  Camera* shown = Camera::Active();
  if (!GetParam().shown) {
    EXPECT_EQ(shown, nullptr);
  } else {
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->gameObject().name, GetParam().shown);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActiveCamera,
    testing::Values(
        ActiveCase{"none", {}, nullptr},
        ActiveCase{"highest depth",
                   {{"Low", -1, true, true}, {"High", 2, true, true}, {"Mid", 0, true, true}},
                   "High"},
        ActiveCase{"disabled skipped", {{"Low", -1, true, true}, {"High", 2, false, true}}, "Low"},
        ActiveCase{"inactive skipped", {{"Low", -1, true, true}, {"High", 2, true, false}}, "Low"},
        ActiveCase{
            "first among equals", {{"First", 1, true, true}, {"Second", 1, true, true}}, "First"},
        ActiveCase{"all off", {{"A", 0, false, true}, {"B", 0, true, false}}, nullptr}),
    [](const auto& info) {
      std::string n = info.param.what;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST(Camera, SwitchingCameraObjectsChangesTheOneShown) {
  testing_support::EngineHarness h;
  auto* near = h.engine.CreateObject("Near")->AddComponent<Camera>();
  auto* far = h.engine.CreateObject("Far")->AddComponent<Camera>();
  far->depth = 1;
  EXPECT_EQ(Camera::Active(), far);
  far->gameObject().SetActive(false);
  EXPECT_EQ(Camera::Active(), near);
}

TEST(Camera, PointsAheadLandInTheMiddleAndRightStaysRight) {
  testing_support::EngineHarness h;
  auto* cam = h.engine.CreateObject("Cam")->AddComponent<Camera>();
  cam->transform().SetPosition({10, 2, 0});
  cam->transform().SetEulerAngles({0, 90, 0});  // looking along +X; its right is -Z
  const engine::Mat4 clip = cam->ProjectionMatrix(16.0f / 9.0f) * cam->ViewMatrix();

  auto ndc = [&](engine::Vec3 p) {
    const engine::Vec4 c = clip * engine::Vec4(p, 1.0f);
    return engine::Vec3(c) / c.w;
  };
  const engine::Vec3 ahead = ndc({20, 2, 0});
  EXPECT_NEAR(ahead.x, 0.0f, 1e-5);
  EXPECT_NEAR(ahead.y, 0.0f, 1e-5);
  EXPECT_GT(ahead.z, -1.0f);
  EXPECT_LT(ahead.z, 1.0f);
  EXPECT_GT(ndc({20, 2, -1}).x, 0.0f) << "the camera's right shows on the right";
  EXPECT_GT(ndc({20, 3, 0}).y, 0.0f) << "up shows up";
  const engine::Vec4 behind = clip * engine::Vec4(0, 2, 0, 1);
  EXPECT_LT(behind.w, 0.0f) << "behind the camera";
}

}  // namespace
